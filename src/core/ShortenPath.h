#pragma once

#include <string>

// Shortens a path for display by replacing trailing folders with "<delim>...<delim>".
// Folders are dropped from the end, one at a time; when even the shortest form
// does not fit, the file name comes back alone, whatever its length.
// Lengths count characters (UTF-8 code points), not bytes. Never throws.
std::string ShortenPath(const std::string& path, int maxLen);

// Number of characters (UTF-8 code points) in text.
std::size_t Utf8Length(const std::string& text) noexcept;
