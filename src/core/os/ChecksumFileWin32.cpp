// A checksum line on Windows: a file name holds no backslash, line feed or
// carriage return, and the byte 0x5C after a double-byte lead byte is part
// of a character, not a backslash to escape.

#include "ChecksumFile.h"
#include "FilePath.h"

std::string ChecksumFileLine(const std::string& checksum, const std::string& path)
{
    return checksum + "  " + ExtractFileName(path);
}
