#include "SystemFiles.h"

#include "WinApi.h"

std::filesystem::path FileSystemPath(const std::string& name)
{
    // The name is in the ANSI code page, as the profile functions take it.
    const int size = static_cast<int>(name.size());
    const int length = ::MultiByteToWideChar(CP_ACP, 0, name.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, name.data(), size, wide.data(), length);
    return std::filesystem::path(wide);
}

std::string_view NewFileLineEnding() noexcept
{
    return "\r\n";
}
