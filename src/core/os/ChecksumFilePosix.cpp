// A checksum line on POSIX systems, where a file name may hold a backslash,
// a line feed or a carriage return: such a name is written the way GNU
// md5sum writes it, so every save stays one line that md5sum -c reads.

#include "ChecksumFile.h"
#include "FilePath.h"

namespace
{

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

} // namespace

std::string ChecksumFileLine(const std::string& checksum, const std::string& path)
{
    const std::string name = ExtractFileName(path);
    if (NeedsEscape(name))
        return "\\" + checksum + "  " + EscapeName(name);
    return checksum + "  " + name;
}
