/*
 * Splits a path after its last folder delimiter, found by characters; "dir/a.txt" gives "dir/" and
 * "a.txt".
 */
#include "FilePath.h"

#include "Characters.h"
#include "PathDelim.h"

std::string ExtractFilePath(const std::string& path)
{
    const std::size_t at = LastDelimiter(FolderDelimiters, path);
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

std::string ExtractFileName(const std::string& path)
{
    const std::size_t at = LastDelimiter(FolderDelimiters, path);
    return at == std::string::npos ? path : path.substr(at + 1);
}
