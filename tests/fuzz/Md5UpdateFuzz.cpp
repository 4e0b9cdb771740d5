// MD5Update fed a message in pieces of random sizes gives the digest of the
// whole message in one call, keeps its bit count exact between calls, and
// MD5Final leaves the context all zero.
#include "FuzzCheck.h"
#include "Md5.h"
#include "Md5Context.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace Md5Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    TMD5Context context;
    MD5Init(context);
    std::vector<std::uint8_t> message;
    while (input.remaining_bytes() > 0) {
        // Up to three blocks, so that pieces start and end anywhere in a block
        // and some span whole blocks. Each piece has an allocation of exactly
        // its size: a read past it is caught.
        const auto length = input.ConsumeIntegralInRange<std::size_t>(0, 3 * 64 + 1);
        const std::vector<std::uint8_t> piece = input.ConsumeBytes<std::uint8_t>(length);
        MD5Update(context, piece.data(), static_cast<std::uint32_t>(piece.size()));
        message.insert(message.end(), piece.begin(), piece.end());

        const std::uint64_t bits = std::uint64_t(context.Count[1]) << 32 | context.Count[0];
        Require(bits == std::uint64_t(message.size()) * 8, "Count holds the bits fed so far");
    }

    TMD5Digest pieces;
    MD5Final(pieces, context);
    const TMD5Digest whole = MD5Buffer(message.data(), static_cast<std::int32_t>(message.size()));
    Require(pieces == whole, "the digest does not depend on how the message is cut");

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&context);
    for (std::size_t i = 0; i < sizeof context; ++i)
        Require(bytes[i] == 0, "MD5Final clears the context");
    return 0;
}
