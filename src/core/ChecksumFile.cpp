#include "ChecksumFile.h"

#include "PathDelim.h"
#include "ShortenPath.h"

namespace {

constexpr std::size_t CutChars = 4;

// Byte offset where the file name of path starts.
std::size_t NameStart(const std::string& path)
{
#ifdef _WIN32
    const auto p = path.find_last_of("\\:");
#else
    const auto p = path.rfind(PathDelim);
#endif
    return p == std::string::npos ? 0 : p + 1;
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Drops the last `count` characters (not bytes) of text.
void CutTrailingChars(std::string& text, std::size_t count)
{
    for (; count > 0 && !text.empty(); --count) {
        while (!text.empty() && IsContinuationByte(text.back()))
            text.pop_back();
        if (!text.empty())
            text.pop_back();
    }
}

#ifndef _WIN32
bool NeedsEscape(const std::string& name)
{
    return name.find_first_of("\\\n\r") != std::string::npos;
}

std::string EscapeName(const std::string& name)
{
    std::string escaped;
    escaped.reserve(name.size() + 8);
    for (const char c : name) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c;
        }
    }
    return escaped;
}
#endif

} // namespace

std::string ChecksumFileName(const std::string& path)
{
    const std::string name = path.substr(NameStart(path));
    std::string base = path;
    // Cutting may never reach the delimiter: the checksum file stays in the file's folder.
    if (Utf8Length(name) > CutChars)
        CutTrailingChars(base, CutChars);
    return base + ".md5";
}

std::string ChecksumFileLine(const std::string& checksum, const std::string& path)
{
    const std::string name = path.substr(NameStart(path));
#ifndef _WIN32
    if (NeedsEscape(name))
        return "\\" + checksum + "  " + EscapeName(name);
#endif
    return checksum + "  " + name;
}
