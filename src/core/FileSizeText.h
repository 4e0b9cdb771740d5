#pragma once

#include <cstdint>
#include <string>

// The size shown beside a file: whole kilobytes from 1024 bytes on, else bytes
// followed by byteUnit (" Bytes" or " Byte", as the caller shows it).
std::string FileSizeText(std::int64_t size, const std::string& byteUnit);

// Measures the file (opened read-only without sharing, size taken at its end)
// and returns its size text; "-" when it cannot be opened or measured.
std::string FileSizeTextOf(const std::string& path, const std::string& byteUnit);
