#pragma once

// The platform's path delimiter; shortened paths and file names are cut at it.
#ifdef _WIN32
inline constexpr char PathDelim = '\\';
#else
inline constexpr char PathDelim = '/';
#endif
