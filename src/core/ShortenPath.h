#pragma once

#include "Characters.h"

#include <string>

// Shortens a path for display by replacing trailing folders with "<delim>...<delim>".
// Folders are dropped from the end, one at a time; when even the shortest form
// does not fit, the file name comes back alone, whatever its length.
// Lengths count characters (UTF-8 code points) on Linux and bytes of the ANSI
// code page on Windows, where a double-byte character is as wide as two
// single ones. Never throws.
std::string ShortenPath(const std::string& path, int maxLen);
