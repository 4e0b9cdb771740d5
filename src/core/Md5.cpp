#include "Md5.h"

#include "Exception.h"
#include "Md5Context.h"
#include "Stream.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__GNUC__) || defined(__clang__)
#define MD5_FORCE_INLINE inline __attribute__((always_inline))
#elif defined(_MSC_VER)
#define MD5_FORCE_INLINE __forceinline
#else
#define MD5_FORCE_INLINE inline
#endif

namespace
{

const std::uint8_t Padding[64] = {0x80};

// Stores through a volatile pointer cannot be dropped as dead by the optimiser.
void WipeBytes(void* memory, std::size_t count)
{
    volatile std::uint8_t* bytes = static_cast<volatile std::uint8_t*>(memory);
    while (count--)
        *bytes++ = 0;
}

void WipeWords(std::uint32_t* words, std::size_t count)
{
    volatile std::uint32_t* target = words;
    while (count--)
        *target++ = 0;
}

// Little-endian words from bytes; a plain copy on little-endian machines.
MD5_FORCE_INLINE void Decode(std::uint32_t* output, const std::uint8_t* input, std::size_t len)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(output, input, len);
    } else {
        for (std::size_t i = 0, j = 0; j < len; ++i, j += 4)
            output[i] = std::uint32_t(input[j]) | (std::uint32_t(input[j + 1]) << 8)
                | (std::uint32_t(input[j + 2]) << 16) | (std::uint32_t(input[j + 3]) << 24);
    }
}

void Encode(std::uint8_t* output, const std::uint32_t* input, std::size_t len)
{
    for (std::size_t i = 0, j = 0; j < len; ++i, j += 4) {
        output[j] = std::uint8_t(input[i]);
        output[j + 1] = std::uint8_t(input[i] >> 8);
        output[j + 2] = std::uint8_t(input[i] >> 16);
        output[j + 3] = std::uint8_t(input[i] >> 24);
    }
}

// The auxiliary functions, written so that as little as possible waits for b,
// the register the previous step has just produced. G adds its two disjoint
// halves instead of or-ing them: the half without b (c and not d, written
// without an and-not) is summed into a early, which shortens the dependency
// chain of round 2 by one operation; the plain xor form measured up to 10%
// slower than OpenSSL's assembly here.
#define MD5_F(b, c, d) ((d) ^ ((b) & ((c) ^ (d))))
#define MD5_G_EARLY(c, d) ((c) ^ ((c) & (d)))
#define MD5_G_LATE(b, d) ((d) & (b))
#define MD5_H(b, c, d) ((b) ^ ((c) ^ (d)))
#define MD5_I(b, c, d) ((c) ^ ((b) | ~(d)))

// a := b + rotl(a + f(b, c, d) + x + t, s); the message word and the constant
// go into a before f is ready.
#define MD5_STEP(f, a, b, c, d, x, s, t) \
    (a) += (x) + std::uint32_t(t);       \
    (a) += f((b), (c), (d));             \
    (a) = std::rotl((a), (s)) + (b);

#define MD5_STEP_G(a, b, c, d, x, s, t) \
    (a) += (x) + std::uint32_t(t);      \
    (a) += MD5_G_EARLY((c), (d));       \
    (a) += MD5_G_LATE((b), (d));        \
    (a) = std::rotl((a), (s)) + (b);

MD5_FORCE_INLINE void MD5Transform(std::uint32_t state[4], const std::uint8_t block[64])
{
    std::uint32_t X[16];
    Decode(X, block, 64);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];

    MD5_STEP(MD5_F, a, b, c, d, X[0], 7, 0xd76aa478)
    MD5_STEP(MD5_F, d, a, b, c, X[1], 12, 0xe8c7b756)
    MD5_STEP(MD5_F, c, d, a, b, X[2], 17, 0x242070db)
    MD5_STEP(MD5_F, b, c, d, a, X[3], 22, 0xc1bdceee)
    MD5_STEP(MD5_F, a, b, c, d, X[4], 7, 0xf57c0faf)
    MD5_STEP(MD5_F, d, a, b, c, X[5], 12, 0x4787c62a)
    MD5_STEP(MD5_F, c, d, a, b, X[6], 17, 0xa8304613)
    MD5_STEP(MD5_F, b, c, d, a, X[7], 22, 0xfd469501)
    MD5_STEP(MD5_F, a, b, c, d, X[8], 7, 0x698098d8)
    MD5_STEP(MD5_F, d, a, b, c, X[9], 12, 0x8b44f7af)
    MD5_STEP(MD5_F, c, d, a, b, X[10], 17, 0xffff5bb1)
    MD5_STEP(MD5_F, b, c, d, a, X[11], 22, 0x895cd7be)
    MD5_STEP(MD5_F, a, b, c, d, X[12], 7, 0x6b901122)
    MD5_STEP(MD5_F, d, a, b, c, X[13], 12, 0xfd987193)
    MD5_STEP(MD5_F, c, d, a, b, X[14], 17, 0xa679438e)
    MD5_STEP(MD5_F, b, c, d, a, X[15], 22, 0x49b40821)

    MD5_STEP_G(a, b, c, d, X[1], 5, 0xf61e2562)
    MD5_STEP_G(d, a, b, c, X[6], 9, 0xc040b340)
    MD5_STEP_G(c, d, a, b, X[11], 14, 0x265e5a51)
    MD5_STEP_G(b, c, d, a, X[0], 20, 0xe9b6c7aa)
    MD5_STEP_G(a, b, c, d, X[5], 5, 0xd62f105d)
    MD5_STEP_G(d, a, b, c, X[10], 9, 0x02441453)
    MD5_STEP_G(c, d, a, b, X[15], 14, 0xd8a1e681)
    MD5_STEP_G(b, c, d, a, X[4], 20, 0xe7d3fbc8)
    MD5_STEP_G(a, b, c, d, X[9], 5, 0x21e1cde6)
    MD5_STEP_G(d, a, b, c, X[14], 9, 0xc33707d6)
    MD5_STEP_G(c, d, a, b, X[3], 14, 0xf4d50d87)
    MD5_STEP_G(b, c, d, a, X[8], 20, 0x455a14ed)
    MD5_STEP_G(a, b, c, d, X[13], 5, 0xa9e3e905)
    MD5_STEP_G(d, a, b, c, X[2], 9, 0xfcefa3f8)
    MD5_STEP_G(c, d, a, b, X[7], 14, 0x676f02d9)
    MD5_STEP_G(b, c, d, a, X[12], 20, 0x8d2a4c8a)

    MD5_STEP(MD5_H, a, b, c, d, X[5], 4, 0xfffa3942)
    MD5_STEP(MD5_H, d, a, b, c, X[8], 11, 0x8771f681)
    MD5_STEP(MD5_H, c, d, a, b, X[11], 16, 0x6d9d6122)
    MD5_STEP(MD5_H, b, c, d, a, X[14], 23, 0xfde5380c)
    MD5_STEP(MD5_H, a, b, c, d, X[1], 4, 0xa4beea44)
    MD5_STEP(MD5_H, d, a, b, c, X[4], 11, 0x4bdecfa9)
    MD5_STEP(MD5_H, c, d, a, b, X[7], 16, 0xf6bb4b60)
    MD5_STEP(MD5_H, b, c, d, a, X[10], 23, 0xbebfbc70)
    MD5_STEP(MD5_H, a, b, c, d, X[13], 4, 0x289b7ec6)
    MD5_STEP(MD5_H, d, a, b, c, X[0], 11, 0xeaa127fa)
    MD5_STEP(MD5_H, c, d, a, b, X[3], 16, 0xd4ef3085)
    MD5_STEP(MD5_H, b, c, d, a, X[6], 23, 0x04881d05)
    MD5_STEP(MD5_H, a, b, c, d, X[9], 4, 0xd9d4d039)
    MD5_STEP(MD5_H, d, a, b, c, X[12], 11, 0xe6db99e5)
    MD5_STEP(MD5_H, c, d, a, b, X[15], 16, 0x1fa27cf8)
    MD5_STEP(MD5_H, b, c, d, a, X[2], 23, 0xc4ac5665)

    MD5_STEP(MD5_I, a, b, c, d, X[0], 6, 0xf4292244)
    MD5_STEP(MD5_I, d, a, b, c, X[7], 10, 0x432aff97)
    MD5_STEP(MD5_I, c, d, a, b, X[14], 15, 0xab9423a7)
    MD5_STEP(MD5_I, b, c, d, a, X[5], 21, 0xfc93a039)
    MD5_STEP(MD5_I, a, b, c, d, X[12], 6, 0x655b59c3)
    MD5_STEP(MD5_I, d, a, b, c, X[3], 10, 0x8f0ccc92)
    MD5_STEP(MD5_I, c, d, a, b, X[10], 15, 0xffeff47d)
    MD5_STEP(MD5_I, b, c, d, a, X[1], 21, 0x85845dd1)
    MD5_STEP(MD5_I, a, b, c, d, X[8], 6, 0x6fa87e4f)
    MD5_STEP(MD5_I, d, a, b, c, X[15], 10, 0xfe2ce6e0)
    MD5_STEP(MD5_I, c, d, a, b, X[6], 15, 0xa3014314)
    MD5_STEP(MD5_I, b, c, d, a, X[13], 21, 0x4e0811a1)
    MD5_STEP(MD5_I, a, b, c, d, X[4], 6, 0xf7537e82)
    MD5_STEP(MD5_I, d, a, b, c, X[11], 10, 0xbd3af235)
    MD5_STEP(MD5_I, c, d, a, b, X[2], 15, 0x2ad7d2bb)
    MD5_STEP(MD5_I, b, c, d, a, X[9], 21, 0xeb86d391)

    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;

    WipeWords(X, 16);
}

#undef MD5_STEP_G
#undef MD5_STEP
#undef MD5_I
#undef MD5_H
#undef MD5_G_LATE
#undef MD5_G_EARLY
#undef MD5_F

// Transforms consecutive blocks where they lie. The chaining values stay in
// registers from one block to the next instead of going through the context.
void TransformBlocks(std::uint32_t state[4], const std::uint8_t* blocks, std::uint32_t count)
{
    std::uint32_t local[4] = {state[0], state[1], state[2], state[3]};
    for (std::uint32_t i = 0; i < count; ++i)
        MD5Transform(local, blocks + std::size_t(i) * 64);
    state[0] = local[0];
    state[1] = local[1];
    state[2] = local[2];
    state[3] = local[3];
}

} // namespace

namespace Md5Engine
{

void MD5Init(TMD5Context& context)
{
    WipeBytes(&context, sizeof context);
    context.State[0] = 0x67452301;
    context.State[1] = 0xefcdab89;
    context.State[2] = 0x98badcfe;
    context.State[3] = 0x10325476;
}

void MD5Update(TMD5Context& context, const std::uint8_t* input, std::uint32_t len)
{
    if (len == 0)
        return;

    // Bytes already waiting in Buffer, taken before the count changes.
    std::uint32_t index = (context.Count[0] >> 3) & 0x3f;

    const std::uint32_t bits = len << 3;
    context.Count[0] += bits;
    if (context.Count[0] < bits)
        ++context.Count[1];
    context.Count[1] += len >> 29;

    const std::uint32_t partLen = 64 - index;
    std::uint32_t i = 0;
    if (len >= partLen) {
        std::memcpy(&context.Buffer[index], input, partLen);
        TransformBlocks(context.State, context.Buffer, 1);
        i = partLen;
        const std::uint32_t wholeBlocks = (len - i) / 64;
        TransformBlocks(context.State, input + i, wholeBlocks);
        i += wholeBlocks * 64;
        index = 0;
    }
    std::memcpy(&context.Buffer[index], &input[i], len - i);
}

void MD5Final(TMD5Digest& digest, TMD5Context& context)
{
    std::uint8_t bits[8];
    Encode(bits, context.Count, 8);

    const std::uint32_t index = (context.Count[0] >> 3) & 0x3f;
    const std::uint32_t padLen = index < 56 ? 56 - index : 120 - index;
    MD5Update(context, Padding, padLen);
    MD5Update(context, bits, 8);

    Encode(digest.data(), context.State, 16);
    WipeBytes(&context, sizeof context);
}

} // namespace Md5Engine

using namespace Md5Engine;

namespace
{

struct ContextWipe
{
    TMD5Context& context;
    ~ContextWipe() { WipeBytes(&context, sizeof context); }
};

} // namespace

std::string MD5DigestToStr(const TMD5Digest& digest)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(2 * digest.size());
    for (const std::uint8_t byte : digest) {
        result += Digits[byte >> 4];
        result += Digits[byte & 0x0f];
    }
    return result;
}

TMD5Digest MD5String(const std::string& s)
{
    // A string may hold 2 GiB or more, which no single 32-bit count can carry.
    constexpr std::size_t Piece = std::size_t{1} << 30;
    TMD5Context context;
    MD5Init(context);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.data());
    for (std::size_t done = 0; done < s.size();) {
        const std::size_t n = std::min(Piece, s.size() - done);
        MD5Update(context, bytes + done, static_cast<std::uint32_t>(n));
        done += n;
    }
    TMD5Digest digest;
    MD5Final(digest, context);
    return digest;
}

TMD5Digest MD5Buffer(const void* buffer, std::int32_t size)
{
    TMD5Context context;
    MD5Init(context);
    MD5Update(context, static_cast<const std::uint8_t*>(buffer), static_cast<std::uint32_t>(size));
    TMD5Digest digest;
    MD5Final(digest, context);
    return digest;
}

TMD5Digest MD5Stream(TStream* const stream)
{
    constexpr std::int64_t BufferSize = 4096;
    std::uint8_t buffer[BufferSize];

    TMD5Context context;
    MD5Init(context);
    // No partial state of the data survives a failed read either.
    const ContextWipe wipe{context};
    const std::int64_t size = stream->Size();
    const std::int64_t savePos = stream->Position();
    std::int64_t total = 0;
    try {
        stream->Seek(0);
        for (;;) {
            const std::int64_t n = stream->Read(buffer, BufferSize);
            if (n < 0 || n > BufferSize)
                throw EReadError("The stream reported an impossible byte count");
            total += n;
            MD5Update(context, buffer, static_cast<std::uint32_t>(n));
            if (n == 0 || total >= size)
                break;
        }
        // Data that ends early or runs past the size taken at the start
        // changed while it was read: no digest of a part or a mix.
        if (total != size)
            throw EReadError("The data changed while it was read");
    } catch (...) {
        // The read error is the one worth reporting, not a failed seek back.
        try {
            stream->Seek(savePos);
        } catch (...) {
        }
        throw;
    }
    stream->Seek(savePos);

    TMD5Digest digest;
    MD5Final(digest, context);
    return digest;
}

TMD5Digest MD5File(const std::string& fileName)
{
    TFileStream stream(fileName);
    const OsFile::Stamp before = stream.Stamp();
    const TMD5Digest digest = MD5Stream(&stream);
    // Rewritten to the same size, or grown after the last read: only the
    // handle's size and times tell.
    if (stream.Stamp() != before)
        throw EReadError("Cannot read file \"" + fileName + "\". The file changed while it was read");
    return digest;
}

bool MD5DigestCompare(const TMD5Digest& a, const TMD5Digest& b)
{
    return a == b;
}
