/*
 * Keeps a path's directory part through its last backslash or colon; otherwise empty.
 */
#include "Paths.h"

#include "Characters.h"

std::string ExtractFilePath(const std::string& path)
{
    const std::size_t at = LastDelimiter("\\:", path);
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}
