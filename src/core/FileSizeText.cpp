#include "FileSizeText.h"

#include "OsFile.h"

std::string FileSizeText(std::int64_t size, const std::string& byteUnit)
{
    if (size >= 1024)
        return std::to_string(size / 1024) + " KB";
    return std::to_string(size) + byteUnit;
}

std::string FileSizeTextOf(const std::string& path, const std::string& byteUnit)
{
    try {
        OsFile file = OsFile::open(path, OsFile::Mode::ReadExisting);
        const std::int64_t size = file.seekEnd();
        if (size < 0)
            return "-";
        return FileSizeText(size, byteUnit);
    } catch (...) {
        // Missing, a folder, or held by another program: no size to show.
        return "-";
    }
}
