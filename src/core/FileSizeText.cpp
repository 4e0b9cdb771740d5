#include "FileSizeText.h"

std::string FileSizeText(std::int64_t size, const std::string& byteUnit)
{
    if (size >= 1024)
        return std::to_string(size / 1024) + " KB";
    return std::to_string(size) + byteUnit;
}
