#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Characters of the 8-bit strings window-free code takes: UTF-8 on Linux,
// the ANSI code page on Windows. In a double-byte code page (932, 936, 949,
// 950) a lead byte and the byte after it are one character, and that second
// byte may be 0x5C, the backslash: delimiters are found character by
// character, never by a byte search.

#ifdef _WIN32
// The code page strings are read in: the system's ANSI code page (GetACP)
// unless SetAnsiCodePage chose another; 0 goes back to the system's.
unsigned AnsiCodePage() noexcept;
void SetAnsiCodePage(unsigned codePage) noexcept;
#endif

// Number of characters in text.
std::size_t CharCount(std::string_view text) noexcept;

// Byte offset of the last character of text that is one of the ASCII
// delimiters, or npos.
std::size_t LastDelimiter(std::string_view delimiters, std::string_view text) noexcept;

// Drops the last count characters of text, each one whole.
void CutTrailingChars(std::string& text, std::size_t count);

// Number of UTF-8 code points in text, whatever the system.
std::size_t Utf8Length(std::string_view text) noexcept;
