/*
 * Converts UTF-8 to the ANSI code page by way of UTF-16. Each of the two passes first asks for the
 * needed length, then converts into a buffer of exactly that size.
 */
#include "Ansi.h"

#include "Win32.h"

#include <vector>

std::string Utf8ToAnsi(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    // An explicit length rather than -1 means no terminating null is converted or counted.
    const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::vector<wchar_t> buffer(static_cast<std::size_t>(wide));
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), buffer.data(), wide);
    const int narrow = WideCharToMultiByte(CP_ACP, 0, buffer.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(narrow), '\0');
    WideCharToMultiByte(CP_ACP, 0, buffer.data(), wide, out.data(), narrow, nullptr, nullptr);
    return out;
}
