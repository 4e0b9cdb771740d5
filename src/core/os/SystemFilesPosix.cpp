/*
 * Names pass through unconverted, and new files end lines with a bare line feed.
 */
#include "SystemFiles.h"

std::filesystem::path FileSystemPath(const std::string& name)
{
    return std::filesystem::path(name);
}

std::string_view NewFileLineEnding() noexcept
{
    return "\n";
}
