/*
 * Shortens a path by keeping its last component and cutting the head back one delimiter at a time
 * until head plus "<delim>...<delim>" plus that name fits. Example on Linux, "/a/bb/ccc/f.txt"
 * with maxLen 12: "/a/bb/ccc/.../f.txt" (19) and "/a/bb/.../f.txt" (15) are too long, and
 * "/a/.../f.txt" (12) is returned.
 */
#include "ShortenPath.h"

#include "PathDelim.h"

namespace
{

bool Fits(const std::string& text, int maxLen) noexcept
{
    const std::size_t length = StringLength(text);
    // A negative maxLen fits nothing, so the result is then the file name alone.
    return maxLen >= 0 && length <= static_cast<std::size_t>(maxLen);
}

} // namespace

std::string ShortenPath(const std::string& path, int maxLen)
{
    if (Fits(path, maxLen))
        return path;

    std::string head = path;
    try {
        const std::string_view delim(&PathDelim, 1);
        const auto lastDelim = LastDelimiter(delim, head);
        // With no delimiter, the whole path is the name.
        const std::string name = lastDelim == std::string::npos ? head : head.substr(lastDelim + 1);
        const std::string ellipsis = std::string(1, PathDelim) + "..." + PathDelim;
        for (;;) {
            std::string candidate = head + ellipsis + name;
            if (Fits(candidate, maxLen))
                return candidate;
            const auto p = LastDelimiter(delim, head);
            // No delimiter is left to cut at, so the name comes back whatever its length.
            if (p == std::string::npos)
                return name;
            head.resize(p);
        }
    } catch (...) {
        // Display only: show what has been shortened so far rather than fail.
        return head;
    }
}
