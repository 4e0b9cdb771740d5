#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// How the system names and ends the files window-free code reads and makes.
// Each system has its own (os/SystemFilesPosix.cpp, os/SystemFilesWin32.cpp).

// A name in the system's 8-bit encoding (UTF-8 on Linux, the ANSI code page
// on Windows) as the standard file system library takes it.
std::filesystem::path FileSystemPath(const std::string& name);

// Line ending of a text file we create; an existing file keeps its own.
std::string_view NewFileLineEnding() noexcept;
