#pragma once

#include <string>

// The program's texts are written in UTF-8; the "A" functions take the ANSI
// code page. Characters the code page lacks become '?'.
std::string Utf8ToAnsi(const std::string& utf8);
