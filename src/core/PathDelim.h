#pragma once

// The platform's path delimiter; shortened paths and file names are cut at it.
// FolderDelimiters end a path's folder part: on Windows also a drive's colon.
#ifdef _WIN32
inline constexpr char PathDelim = '\\';
inline constexpr const char* FolderDelimiters = "\\:";
#else
inline constexpr char PathDelim = '/';
inline constexpr const char* FolderDelimiters = "/";
#endif
