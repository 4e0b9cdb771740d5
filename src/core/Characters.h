#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Characters of the 8-bit strings window-free code takes: UTF-8 on Linux,
// the ANSI code page on Windows. In a double-byte code page (932, 936, 949,
// 950) a lead byte and the byte after it are one character, and that second
// byte may be 0x5C, the backslash: delimiters are found character by
// character, never by a byte search.

// Bytes of the character that starts at offset at; never past the end.
// Each system has its own (os/CharactersPosix.cpp, os/CharactersWin32.cpp).
std::size_t CharSize(std::string_view text, std::size_t at) noexcept;

// Bytes of the UTF-8 character that starts at offset at: a lead byte and
// the continuation bytes after it.
std::size_t Utf8CharSize(std::string_view text, std::size_t at) noexcept;

// Length of text as the system's strings count it: bytes in an ANSI code
// page on Windows, UTF-8 characters elsewhere.
std::size_t StringLength(std::string_view text) noexcept;

// Number of characters in text.
std::size_t CharCount(std::string_view text) noexcept;

// Byte offset of the last character of text that is one of the ASCII
// delimiters, or npos.
std::size_t LastDelimiter(std::string_view delimiters, std::string_view text) noexcept;

// Drops the last count characters of text, each one whole.
void CutTrailingChars(std::string& text, std::size_t count);

// Number of UTF-8 code points in text, whatever the system.
std::size_t Utf8Length(std::string_view text) noexcept;

// The value of an ASCII hexadecimal digit (either case), -1 for any other byte.
int HexDigitValue(char c) noexcept;
