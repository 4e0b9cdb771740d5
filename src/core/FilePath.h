#pragma once

#include <string>

// The folder part of a path with its trailing delimiter (on Windows also a
// drive's colon); empty when the path names no folder. Found by characters:
// in a double-byte code page a character's second byte may be a backslash.
std::string ExtractFilePath(const std::string& path);

// The file name of a path: all after the folder part.
std::string ExtractFileName(const std::string& path);
