#pragma once

// The engine behind Md5.h, visible only to Md5.cpp and its tests.

#include "Md5.h"

#include <cstdint>

namespace Md5Engine
{

// Running state of one digest computation.
struct TMD5Context
{
    std::uint32_t State[4];
    std::uint32_t Count[2];  // message length in bits, low word first
    std::uint8_t Buffer[64]; // bytes of an unfinished block
};

void MD5Init(TMD5Context& context);
void MD5Update(TMD5Context& context, const std::uint8_t* input, std::uint32_t len);
// Leaves the context all zero.
void MD5Final(TMD5Digest& digest, TMD5Context& context);

} // namespace Md5Engine
