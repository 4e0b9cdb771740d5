#include "ShortenPath.h"

#include "PathDelim.h"

std::size_t Utf8Length(const std::string& text) noexcept
{
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

namespace {

bool Fits(const std::string& text, int maxLen) noexcept
{
#ifdef _WIN32
    // Windows strings are in the ANSI code page: every byte is a character there.
    const std::size_t length = text.size();
#else
    const std::size_t length = Utf8Length(text);
#endif
    return maxLen >= 0 && length <= static_cast<std::size_t>(maxLen);
}

} // namespace

std::string ShortenPath(const std::string& path, int maxLen)
{
    if (Fits(path, maxLen))
        return path;

    std::string head = path;
    try {
        const auto lastDelim = head.rfind(PathDelim);
        const std::string name = lastDelim == std::string::npos ? head : head.substr(lastDelim + 1);
        const std::string ellipsis = std::string(1, PathDelim) + "..." + PathDelim;
        for (;;) {
            std::string candidate = head + ellipsis + name;
            if (Fits(candidate, maxLen))
                return candidate;
            // The delimiter is ASCII, so a byte search never lands inside a character.
            const auto p = head.rfind(PathDelim);
            if (p == std::string::npos)
                return name;
            head.resize(p);
        }
    } catch (...) {
        // Display only: show what has been shortened so far rather than fail.
        return head;
    }
}
