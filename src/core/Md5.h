#pragma once

#include <array>
#include <cstdint>
#include <string>

class TStream;

// MD5 digest in the byte order of RFC 1321.
using TMD5Digest = std::array<std::uint8_t, 16>;

// 32 hexadecimal digits, upper case.
std::string MD5DigestToStr(const TMD5Digest& digest);

TMD5Digest MD5String(const std::string& s);

// size must not be negative.
TMD5Digest MD5Buffer(const void* buffer, std::int32_t size);

// Digest of the whole stream from its first byte; the stream's position is put
// back afterwards, also when reading fails. Throws EReadError when the data
// ends before, or runs past, the size the stream reported at the start. Does
// not own the stream.
TMD5Digest MD5Stream(TStream* stream);

// Throws EFOpenError when the file cannot be opened, EReadError when reading
// fails or the file changed while it was read (its size or times differ
// afterwards).
TMD5Digest MD5File(const std::string& fileName);

bool MD5DigestCompare(const TMD5Digest& a, const TMD5Digest& b);
