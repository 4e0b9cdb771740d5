/*
 * Tests an MD5 library through every front end it offers: string, buffer, stream, file and the
 * incremental MD5Init/MD5Update/MD5Final engine. Inputs come from the RFC 1321 suite, seeded
 * random bytes and generated patterns. Results are checked against known digests, against each
 * other and, when QUARVEL_HAVE_OPENSSL is set, against OpenSSL's MD5. MemoryStream and ZeroStream
 * are in-memory TStream objects that count reads, fail, change their data mid-read or stand for
 * sizes past 4 GiB. ChangeAfterFirstRead and a forked child process change files while MD5File is
 * reading them, and MD5File must then raise EReadError or give the digest of the unchanged bytes.
 */
#include "Exception.h"
#include "Md5.h"
#include "Md5Context.h"
#include "OsFile.h"
#include "Stream.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include "WinApi.h"
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#if QUARVEL_HAVE_OPENSSL
#include <openssl/evp.h>
#endif

namespace
{

using namespace Md5Engine;

// One known-answer row: the message and its digest as 32 uppercase hex characters, the form
// MD5DigestToStr returns.
struct RfcCase
{
    const char* message;
    const char* digest;
};

// RFC 1321, appendix A.5.
const RfcCase RfcSuite[] = {
    {"", "D41D8CD98F00B204E9800998ECF8427E"},
    {"a", "0CC175B9C0F1B6A831C399E269772661"},
    {"abc", "900150983CD24FB0D6963F7D28E17F72"},
    {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
    {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57EDF4A22BE3C955AC49DA2E2107B67A"},
};

// The generator is taken by reference, so successive calls in one test continue a single sequence,
// and a fixed seed makes each run repeat the same bytes.
std::string RandomBytes(std::size_t count, std::mt19937& random)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::string data(count, '\0');
    for (char& c : data)
        c = static_cast<char>(byte(random));
    return data;
}

// MD5Update takes bytes as uint8_t, so the string's storage is viewed through that type without
// copying.
const std::uint8_t* Bytes(const std::string& data)
{
    return reinterpret_cast<const std::uint8_t*>(data.data());
}

// MD5Final writes into the digest and wipes the context (see FinalLeavesTheContextAllZero), so a
// context needs MD5Init again before reuse.
TMD5Digest Finish(TMD5Context& context)
{
    TMD5Digest digest;
    MD5Final(digest, context);
    return digest;
}

// Splits data into pieceSize chunks with a shorter last chunk: 1000 bytes in pieces of 63 are
// fifteen full pieces (945 bytes) and one of 55. pieceSize must be above zero, or the loop never
// moves forward. Empty data makes no updates at all.
TMD5Digest DigestInPieces(const std::string& data, std::size_t pieceSize)
{
    TMD5Context context;
    MD5Init(context);
    for (std::size_t at = 0; at < data.size(); at += pieceSize) {
        const std::size_t n = std::min(pieceSize, data.size() - at);
        // MD5Update takes a 32-bit length, which is enough for the piece sizes used here.
        MD5Update(context, Bytes(data) + at, static_cast<std::uint32_t>(n));
        // An empty update after every piece checks that a zero length leaves the buffered bytes
        // and the count as they were.
        MD5Update(context, Bytes(data), 0);
    }
    return Finish(context);
}

#if QUARVEL_HAVE_OPENSSL
// An independent MD5 to compare against, fed in the same pieces.
class OpenSslMd5
{
public:
    // Allocates an EVP context and sets it up for MD5; the object owns it until destruction.
    OpenSslMd5()
        : m_context(EVP_MD_CTX_new())
    {
        EVP_DigestInit_ex(m_context, EVP_md5(), nullptr);
    }
    // Copying is deleted so that exactly one object frees each context.
    ~OpenSslMd5() { EVP_MD_CTX_free(m_context); }
    OpenSslMd5(const OpenSslMd5&) = delete;
    OpenSslMd5& operator=(const OpenSslMd5&) = delete;

    void update(const void* data, std::size_t size) { EVP_DigestUpdate(m_context, data, size); }
    // EVP_DigestFinal_ex writes the 16-byte MD5 into the digest's storage, and length receives the
    // count it wrote.
    TMD5Digest final()
    {
        TMD5Digest digest;
        unsigned int length = 0;
        EVP_DigestFinal_ex(m_context, digest.data(), &length);
        return digest;
    }

private:
    EVP_MD_CTX* m_context;
};

// One-shot reference digest of the whole string in a single update.
TMD5Digest OpenSslDigest(const std::string& data)
{
    OpenSslMd5 md5;
    md5.update(data.data(), data.size());
    return md5.final();
}
#endif

// A stream over bytes in memory that counts its reads and can be told to fail.
class MemoryStream final : public TStream
{
public:
    // Chooses what the read numbered by failAtRead does instead of delivering data.
    enum class Failure {
        None,
        Throw,         // raises like a file stream whose read fails
        NegativeCount, // reports failure the way a careless stream might
    };

    // The stream keeps its own copy, so a change made by changeAfterRead does not touch the
    // caller's string.
    explicit MemoryStream(std::string data)
        : m_data(std::move(data))
    {
    }

    // Hands out at most this many bytes per read, as a pipe or socket may.
    void limitReads(std::int64_t maxBytes) { m_maxRead = maxBytes; }

    // readNumber counts Read calls from 1; the default of 0 never matches, because reads is
    // incremented before the comparison.
    void failAtRead(int readNumber, Failure failure)
    {
        m_failAt = readNumber;
        m_failure = failure;
    }

    // Changes the data right after that read, as another program may change a file.
    void changeAfterRead(int readNumber, std::function<void(std::string&)> change)
    {
        // As with failAtRead, read numbers start at 1 and 0 means never.
        m_changeAt = readNumber;
        m_change = std::move(change);
    }

    std::int64_t Size() override { return static_cast<std::int64_t>(m_data.size()); }
    std::int64_t Position() override { return m_position; }
    // Any offset is accepted, even one past the end; Read then returns 0.
    std::int64_t Seek(std::int64_t offset) override { return m_position = offset; }
    // A failing read still counts in reads but moves no bytes and leaves the position where it
    // was.
    std::int64_t Read(void* buffer, std::int64_t count) override
    {
        if (++reads == m_failAt) {
            if (m_failure == Failure::Throw)
                throw EReadError("read failed");
            if (m_failure == Failure::NegativeCount)
                return -1;
        }
        // The count is the least of the bytes left, the bytes asked for and the per-read limit,
        // and never below 0: at position 9500 of 10000 with count 4096 and a limit of 1000, it
        // returns 500.
        const std::int64_t n = std::clamp<std::int64_t>(Size() - m_position, 0, std::min(count, m_maxRead));
        std::memcpy(buffer, m_data.data() + m_position, static_cast<std::size_t>(n));
        m_position += n;
        // The change runs after the copy, so the triggering read still returns the old bytes;
        // later reads and Size see the new data.
        if (reads == m_changeAt)
            m_change(m_data);
        return n;
    }

    // Public, so tests can check how many reads MD5Stream made, including the one that failed.
    int reads = 0;

private:
    std::function<void(std::string&)> m_change;
    int m_changeAt = 0;
    std::string m_data;
    std::int64_t m_position = 0;
    // INT64_MAX means no limit on the size of a read.
    std::int64_t m_maxRead = INT64_MAX;
    int m_failAt = 0;
    Failure m_failure = Failure::None;
};

// Any number of zero bytes, without memory or disk behind them.
class ZeroStream final : public TStream
{
public:
    explicit ZeroStream(std::int64_t size)
        : m_size(size)
    {
    }

    std::int64_t Size() override { return m_size; }
    std::int64_t Position() override { return m_position; }
    std::int64_t Seek(std::int64_t offset) override { return m_position = offset; }
    // Same clamping as MemoryStream, with zeros written instead of copied, so a stream of several
    // GiB uses no memory.
    std::int64_t Read(void* buffer, std::int64_t count) override
    {
        const std::int64_t n = std::clamp<std::int64_t>(m_size - m_position, 0, count);
        std::memset(buffer, 0, static_cast<std::size_t>(n));
        m_position += n;
        return n;
    }

private:
    std::int64_t m_size;
    std::int64_t m_position = 0;
};

// ---------------------------------------------------------------------------

TEST(Md5Rfc, SuiteThroughEveryFrontEnd)
{
    // Each row's message also goes into its own file in this folder; fileNumber keeps the names
    // apart.
    const TempFolder folder("quarvel-md5-");
    int fileNumber = 0;
    for (const RfcCase& row : RfcSuite) {
        SCOPED_TRACE(std::string("message \"") + row.message + "\"");
        const std::string message = row.message;
        EXPECT_EQ(MD5DigestToStr(MD5String(message)), row.digest);
        // MD5Buffer takes a signed 32-bit length.
        EXPECT_EQ(MD5DigestToStr(MD5Buffer(message.data(), static_cast<std::int32_t>(message.size()))), row.digest);
        MemoryStream stream(message);
        EXPECT_EQ(MD5DigestToStr(MD5Stream(&stream)), row.digest);
        const std::string file = folder.write("rfc" + std::to_string(fileNumber++), message);
        EXPECT_EQ(MD5DigestToStr(MD5File(file)), row.digest);
    }
}

// Checks that MD5Update accepts a null pointer with length 0 and that such calls leave the
// empty-message digest unchanged.
TEST(Md5Engine, EmptyMessageWithAndWithoutZeroLengthUpdates)
{
    TMD5Context context;
    MD5Init(context);
    EXPECT_EQ(MD5DigestToStr(Finish(context)), RfcSuite[0].digest);

    // Re-initialised because Finish wiped the context.
    MD5Init(context);
    MD5Update(context, nullptr, 0);
    MD5Update(context, nullptr, 0);
    EXPECT_EQ(MD5DigestToStr(Finish(context)), RfcSuite[0].digest);
}

TEST(Md5Engine, PieceSizesDoNotChangeTheDigest)
{
    std::mt19937 random(1321);
    const std::string message = RandomBytes(1000, random);
    const TMD5Digest whole = MD5Buffer(message.data(), static_cast<std::int32_t>(message.size()));
    // 63, 64 and 65 fall just below, on and just above the 64-byte block size; 999 gives pieces of
    // 999 and 1, and 1000 gives one piece.
    for (const std::size_t pieceSize : {1, 7, 63, 64, 65, 128, 999, 1000}) {
        SCOPED_TRACE("piece size " + std::to_string(pieceSize));
        EXPECT_EQ(DigestInPieces(message, pieceSize), whole);
    }
#if QUARVEL_HAVE_OPENSSL
    EXPECT_EQ(whole, OpenSslDigest(message));
#endif
}

// padLength counts the 0x80 byte and the zero fill before the 8-byte length, so length + padLength
// is 56 modulo 64. For example, 55 + 1 = 56 gives a 64-byte padded message, and 120 + 64 = 184
// gives 192.
TEST(Md5Engine, PaddingFillsTheLastBlock)
{
    struct Row
    {
        std::uint32_t length;
        std::uint32_t padLength;
    };
    const Row rows[] = {{55, 1}, {56, 64}, {63, 57}, {64, 56}, {119, 1}, {120, 64}};
    std::mt19937 random(55);
    for (const Row& row : rows) {
        SCOPED_TRACE("message length " + std::to_string(row.length));
        const std::string message = RandomBytes(row.length, random);
        const TMD5Digest digest = MD5Buffer(message.data(), static_cast<std::int32_t>(message.size()));

        // Padding the message by hand with the expected length must end on a
        // block boundary with the chaining values equal to the digest.
        std::string padded = message + '\x80' + std::string(row.padLength - 1, '\0');
        // The bit length goes in as 8 bytes, lowest first, after the zero fill.
        const std::uint64_t bits = std::uint64_t(row.length) * 8;
        for (int i = 0; i < 8; ++i)
            padded += static_cast<char>(bits >> (8 * i));
        TMD5Context context;
        MD5Init(context);
        // Feeding the hand-padded message through plain updates performs exactly the blocks
        // MD5Final would, so the chaining state must then equal the digest.
        MD5Update(context, Bytes(padded), static_cast<std::uint32_t>(padded.size()));
        EXPECT_EQ(padded.size() % 64, 0u);
        // Count[0] is the low word of the bit count; shifted right by 3 and masked with 63 it
        // gives the bytes waiting in the block buffer, which must be 0.
        EXPECT_EQ((context.Count[0] >> 3) & 63, 0u);
        // Each State word appears in the digest as four bytes, lowest first: bytes 01 02 03 04
        // make word 0x04030201.
        for (int word = 0; word < 4; ++word) {
            std::uint32_t expected = 0;
            for (int i = 3; i >= 0; --i)
                expected = (expected << 8) | digest[4 * word + i];
            EXPECT_EQ(context.State[word], expected) << "word " << word;
        }
#if QUARVEL_HAVE_OPENSSL
        EXPECT_EQ(digest, OpenSslDigest(message));
#endif
    }
}

// The 42-byte message stays in the context's block buffer, so the check covers buffered data as
// well as state and counts.
TEST(Md5Engine, FinalLeavesTheContextAllZero)
{
    TMD5Context context;
    MD5Init(context);
    const std::string message = "some bytes that stay waiting in the buffer";
    MD5Update(context, Bytes(message), static_cast<std::uint32_t>(message.size()));
    Finish(context);
    const std::vector<std::uint8_t> zero(sizeof context, 0);
    EXPECT_EQ(std::memcmp(&context, zero.data(), sizeof context), 0);
}

// Past 2^29 bytes the bit count no longer fits the low word.
TEST(Md5Engine, BitCountCarriesIntoTheHighWord)
{
    // 512 pieces of 1 MiB are 2^29 bytes, or 2^32 bits, so the low word wraps exactly to 0 and the
    // high word becomes 1. The 12345-byte tail then sets the low word to 98760.
    std::mt19937 random(29);
    const std::string piece = RandomBytes(1 << 20, random);
    const std::string tail = RandomBytes(12345, random);
    TMD5Context context;
    MD5Init(context);
#if QUARVEL_HAVE_OPENSSL
    OpenSslMd5 reference;
#endif
    for (int i = 0; i < 512; ++i) {
        MD5Update(context, Bytes(piece), static_cast<std::uint32_t>(piece.size()));
#if QUARVEL_HAVE_OPENSSL
        reference.update(piece.data(), piece.size());
#endif
    }
    EXPECT_EQ(context.Count[0], 0u);
    EXPECT_EQ(context.Count[1], 1u);
    MD5Update(context, Bytes(tail), static_cast<std::uint32_t>(tail.size()));
    EXPECT_EQ(context.Count[0], 12345u * 8);
    EXPECT_EQ(context.Count[1], 1u);
#if QUARVEL_HAVE_OPENSSL
    reference.update(tail.data(), tail.size());
    EXPECT_EQ(MD5DigestToStr(Finish(context)), MD5DigestToStr(reference.final()));
#endif
}

// Bytes that differ from block to block, quick to make in bulk.
std::vector<std::uint8_t> PatternBytes(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t x = 2463534242u;
    for (std::uint8_t& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return bytes;
}

// One update of 2^29 bytes or more adds len >> 29 to the high word at once;
// small pieces reach the same count only through the carry of the low word.
TEST(Md5Engine, OneUpdateOfHalfAGiBOrMore)
{
    // 2^29 + 12345 bytes fits both the uint32 length of MD5Update and the int32 length of
    // MD5Buffer. In bits this is 2^32 + 98760, so Count[1] is 1 and Count[0] is 98760.
    const std::size_t size = (std::size_t{1} << 29) + 12345;
    const std::vector<std::uint8_t> bytes = PatternBytes(size);
    TMD5Context whole;
    MD5Init(whole);
    MD5Update(whole, bytes.data(), static_cast<std::uint32_t>(size));
    EXPECT_EQ(whole.Count[0], 12345u * 8);
    EXPECT_EQ(whole.Count[1], 1u);

    TMD5Context pieces;
    MD5Init(pieces);
    // 2^29 bytes make 131072 full pieces; the tail of 12345 gives three more full pieces and a
    // last one of 57 bytes.
    constexpr std::size_t piece = 4096;
    for (std::size_t done = 0; done < size; done += piece)
        MD5Update(pieces, bytes.data() + done, static_cast<std::uint32_t>(std::min(piece, size - done)));
    // whole is finished first, because Finish wipes it and the digest is needed twice below.
    const TMD5Digest digest = Finish(whole);
    EXPECT_EQ(MD5DigestToStr(digest), MD5DigestToStr(Finish(pieces)));
    EXPECT_EQ(MD5DigestToStr(MD5Buffer(bytes.data(), static_cast<std::int32_t>(size))), MD5DigestToStr(digest));
#if QUARVEL_HAVE_OPENSSL
    OpenSslMd5 reference;
    reference.update(bytes.data(), bytes.size());
    EXPECT_EQ(MD5DigestToStr(digest), MD5DigestToStr(reference.final()));
#endif
}

// A string of 2 GiB or more is hashed whole, not through a size cut to 32 bits
// (which would leave 3 bytes here).
TEST(Md5Engine, StringOfTwoGiBOrMoreIsHashedWhole)
{
    // if constexpr discards the 2 GiB branch on targets whose size_t is below 8 bytes.
    if constexpr (sizeof(std::size_t) < 8) {
        GTEST_SKIP() << "a 32-bit program cannot hold a string of 2 GiB";
    } else {
        // Known answer: GNU md5sum and Python's hashlib over 2^31 + 3 zero bytes.
        const std::string zeros((std::size_t{1} << 31) + 3, '\0');
        EXPECT_EQ(MD5DigestToStr(MD5String(zeros)), "3F082206FF2EC77183BD3418249B2D85");
    }
}

#if QUARVEL_HAVE_OPENSSL
TEST(Md5Engine, MatchesOpenSslOnRandomMessagesAndPieces)
{
    std::mt19937 random(20240607);
    // Both ranges include 0, so the test covers empty messages and empty updates.
    std::uniform_int_distribution<std::size_t> length(0, 100000);
    std::uniform_int_distribution<std::size_t> piece(0, 5000);
    for (int run = 0; run < 200; ++run) {
        const std::string message = RandomBytes(length(random), random);
        SCOPED_TRACE("run " + std::to_string(run) + ", length " + std::to_string(message.size()));
        TMD5Context context;
        MD5Init(context);
        // A zero-sized draw makes an empty update without moving at, and the loop draws again.
        for (std::size_t at = 0; at < message.size();) {
            const std::size_t n = std::min(piece(random), message.size() - at);
            MD5Update(context, Bytes(message) + at, static_cast<std::uint32_t>(n));
            at += n;
        }
        const TMD5Digest expected = OpenSslDigest(message);
        EXPECT_EQ(Finish(context), expected);
        EXPECT_EQ(MD5Buffer(message.data(), static_cast<std::int32_t>(message.size())), expected);
    }
}
#endif

// ---------------------------------------------------------------------------

TEST(Md5StreamTest, ReadsWholeBuffersAndStopsAtTheSize)
{
    struct Row
    {
        std::size_t size;
        // The expected counts are the number of 4096-byte buffers the data fills, with one read
        // even for an empty stream: 3 * 4096 + 1 bytes take 4 reads.
        int reads; // a size that is a multiple of the buffer needs no read that returns 0
    };
    const Row rows[] = {{0, 1}, {4095, 1}, {4096, 1}, {4097, 2}, {3 * 4096, 3}, {3 * 4096 + 1, 4}};
    std::mt19937 random(4096);
    for (const Row& row : rows) {
        SCOPED_TRACE("size " + std::to_string(row.size));
        const std::string data = RandomBytes(row.size, random);
        MemoryStream stream(data);
        EXPECT_EQ(MD5Stream(&stream), MD5Buffer(data.data(), static_cast<std::int32_t>(data.size())));
        EXPECT_EQ(stream.reads, row.reads);
    }
}

TEST(Md5StreamTest, DigestsFromTheStartAndRestoresThePosition)
{
    std::mt19937 random(7);
    const std::string data = RandomBytes(10000, random);
    MemoryStream stream(data);
    // The digest covers the stream from offset 0 whatever the position, and MD5Stream must put the
    // position back afterwards.
    stream.Seek(5000);
    EXPECT_EQ(MD5Stream(&stream), MD5Buffer(data.data(), 10000));
    EXPECT_EQ(stream.Position(), 5000);
}

TEST(Md5StreamTest, ShortReadsDoNotEndTheData)
{
    std::mt19937 random(9);
    const std::string data = RandomBytes(10000, random);
    MemoryStream stream(data);
    // Every read now returns at most 1000 bytes, so MD5Stream must keep reading until it has Size
    // bytes rather than take a short read as the end.
    stream.limitReads(1000);
    EXPECT_EQ(MD5Stream(&stream), MD5Buffer(data.data(), 10000));
}

TEST(Md5StreamTest, FailedReadRaisesAndRestoresThePosition)
{
    struct Row
    {
        const char* name;
        int failAtRead;
        MemoryStream::Failure failure;
    };
    // An exception and a count of -1 must both surface as EReadError.
    const Row rows[] = {
        {"throw at first read", 1, MemoryStream::Failure::Throw},
        {"throw in the middle", 3, MemoryStream::Failure::Throw},
        {"negative count in the middle", 3, MemoryStream::Failure::NegativeCount},
    };
    std::mt19937 random(8);
    const std::string data = RandomBytes(5 * 4096, random);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream stream(data);
        stream.Seek(12345);
        stream.failAtRead(row.failAtRead, row.failure);
        EXPECT_THROW(MD5Stream(&stream), EReadError);
        // No read is made after the failing one, and the position set at 470 is restored even
        // though MD5Stream leaves by an exception.
        EXPECT_EQ(stream.reads, row.failAtRead);
        EXPECT_EQ(stream.Position(), 12345);
    }
}

// Data that changes between reads, as a file another program cuts or appends
// to: the digest is the data's as it was, or there is none.
TEST(Md5StreamTest, DataChangedWhileReadRaisesOrIsTheOriginal)
{
    struct Row
    {
        const char* name;
        std::size_t size;
        std::function<void(std::string&)> change;
        bool raises;
    };
    // Data is 5 full buffers plus 100 bytes, or exactly 5 buffers. With the 100-byte tail, the
    // read after an append returns more than the bytes still expected. With exactly 5 buffers,
    // reading stops at the original size before the appended bytes are asked for.
    const Row rows[] = {
        {"cut to half", 5 * 4096 + 100, [](std::string& d) { d.resize(d.size() / 2); }, true},
        {"cut to nothing", 5 * 4096 + 100, [](std::string& d) { d.clear(); }, true},
        {"appended: a read runs past the size", 5 * 4096 + 100, [](std::string& d) { d += std::string(5000, 'x'); },
         true},
        {"appended at a buffer's end: reading stops at the size", 5 * 4096,
         [](std::string& d) { d += std::string(5000, 'x'); }, false},
    };
    std::mt19937 random(10);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string data = RandomBytes(row.size, random);
        MemoryStream stream(data);
        stream.Seek(77);
        // The change comes after read 2, once 8192 bytes of the original have already gone into
        // the digest.
        stream.changeAfterRead(2, row.change);
        if (row.raises)
            EXPECT_THROW(MD5Stream(&stream), EReadError);
        else
            EXPECT_EQ(MD5Stream(&stream), MD5Buffer(data.data(), static_cast<std::int32_t>(data.size())));
        EXPECT_EQ(stream.Position(), 77);
    }
}

// Sizes, positions and the running total are 64-bit: a stream just over 4 GiB
// whose size is a multiple of the buffer is read to its end.
TEST(Md5StreamTest, StreamOverFourGiBIsDigestedWhole)
{
    // 2^32 + 4096 is a multiple of 4096, so the last read ends exactly at the size. A starting
    // position past 2^32 also checks that a 64-bit position is restored.
    const std::int64_t size = (std::int64_t(1) << 32) + 4096;
    ZeroStream stream(size);
    const std::int64_t position = (std::int64_t(1) << 32) + 100;
    stream.Seek(position);
    EXPECT_EQ(MD5DigestToStr(MD5Stream(&stream)), "AB3C2A743CDF0EBA712E437D9A343464");
    EXPECT_EQ(stream.Position(), position);
}

// ---------------------------------------------------------------------------

TEST(Md5File, FilesAroundTheBufferSize)
{
    const TempFolder folder("quarvel-md5-");
    std::mt19937 random(3);
    // Sizes at 0, 1 and either side of one 4096-byte buffer, and at an exact multiple of it.
    for (const std::size_t size : {0, 1, 4095, 4096, 4097, 3 * 4096}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::string data = RandomBytes(size, random);
        const std::string file = folder.write("data" + std::to_string(size), data);
        const TMD5Digest digest = MD5File(file);
        EXPECT_EQ(digest, MD5Buffer(data.data(), static_cast<std::int32_t>(data.size())));
#if QUARVEL_HAVE_OPENSSL
        EXPECT_EQ(digest, OpenSslDigest(data));
#endif
    }
}

TEST(Md5File, MissingFileRaisesOpenErrorNamingIt)
{
    const TempFolder folder("quarvel-md5-");
    // Appending to a path just created gives a path inside the folder that does not exist.
    const std::string file = folder.write("present", "x") + "-missing";
    try {
        MD5File(file);
        FAIL() << "no exception";
    } catch (const EFOpenError& e) {
        // The open error's message must contain the path it failed on.
        EXPECT_NE(e.Message().find(file), std::string::npos) << e.Message();
    }
}

// Runs a change of the file after the first read of every file the library reads.
class ChangeAfterFirstRead final
{
public:
    // Sets a process-wide hook on OsFile::testFaults(). The lambda captures this, so copying is
    // deleted and the object must outlive any read it can see. m_done makes the change run once,
    // after the first read only.
    explicit ChangeAfterFirstRead(std::function<void(const std::string&)> change)
    {
        OsFile::testFaults().afterRead = [this, change](const std::string& path) {
            if (m_done)
                return;
            m_done = true;
            change(path);
        };
    }
    // Clearing the hook keeps the change from reaching file reads made after this object goes.
    ~ChangeAfterFirstRead() { OsFile::testFaults().afterRead = nullptr; }
    ChangeAfterFirstRead(const ChangeAfterFirstRead&) = delete;
    ChangeAfterFirstRead& operator=(const ChangeAfterFirstRead&) = delete;

private:
    bool m_done = false;
};

// Another program sets the file's modification time to 2001-01-01, as a
// backup or a sync tool may. On Windows that needs only the right to write
// attributes, which share mode 0 does not refuse.
void SetModifiedTo2001(const std::string& path)
{
#ifdef _WIN32
    const HANDLE file =
        ::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // ASSERT_NE in a void function returns from it on failure, so no handle is used or closed.
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const std::uint64_t ticks = 126'227'808'000'000'000; // 100 ns steps since 1601
    // FILETIME holds the 64-bit tick count as two 32-bit halves, low half first.
    const FILETIME written{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    EXPECT_TRUE(::SetFileTime(file, nullptr, nullptr, &written));
    ::CloseHandle(file);
#else
    // The first entry sets the access time and the second the modification time; the path is taken
    // relative to the working directory.
    const timespec times[2] = {{978'307'200, 0}, {978'307'200, 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
#endif
}

std::string FileBytes(const std::string& path)
{
    // Binary mode keeps the bytes exactly as stored, so they can be digested to compare with
    // MD5File.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file that changes between two reads gives no digest. The file was last
// written a day ago, so that a change in the same tick of the clock as its
// creation still shows.
TEST(Md5File, FileChangedWhileReadRaises)
{
    using namespace std::chrono_literals;
    const auto dayAgo = std::filesystem::file_time_type::clock::now() - 24h;
    struct Row
    {
        const char* name;
        std::function<void(const std::string&)> change;
    };
    std::vector<Row> rows = {
        {"modification time set", [](const std::string& path) { SetModifiedTo2001(path); }},
    };
#ifndef _WIN32
    // On Windows no other program can write a file opened with share mode 0.
    const auto rewrite = [](const std::string& path, int flags, std::size_t size, char byte) {
        const int fd = ::open(path.c_str(), O_WRONLY | flags);
        ASSERT_NE(fd, -1);
        const std::string bytes(size, byte);
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
    };
    rows.push_back({"cut to half", [](const std::string& path) { EXPECT_EQ(::truncate(path.c_str(), 10000), 0); }});
    // O_TRUNC and then 20000 bytes leave the size as it was, so only the content and the time show
    // the change.
    rows.push_back(
        {"cut and rewritten to the same size", [&](const std::string& path) { rewrite(path, O_TRUNC, 20000, 'y'); }});
    rows.push_back({"appended", [&](const std::string& path) { rewrite(path, O_APPEND, 5000, 'z'); }});
#endif
    const TempFolder folder("quarvel-md5-");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from a fresh 20000-byte file, since the previous row changed it.
        const std::string file = folder.write("changing", std::string(20000, 'x'));
        std::filesystem::last_write_time(file, dayAgo);
        {
            // Scoped, so the hook is gone before the unchanged check below.
            const ChangeAfterFirstRead change(row.change);
            EXPECT_THROW(MD5File(file), EReadError);
        }
        // Unchanged, the same file gives its digest.
        EXPECT_EQ(MD5File(file), MD5String(FileBytes(file)));
    }
}

#ifndef _WIN32
// Another process cuts, rewrites or appends to a large file while it is
// hashed: it waits until the lock shows the file held, then changes it.
// Linux only: on Windows no other program can write a file held with share
// mode 0.
TEST(Md5File, AnotherProgramChangingALargeFileGivesNoMix)
{
    const TempFolder folder("quarvel-md5-");
    // 16 MiB, so the hash is still running when the child makes its change.
    std::string original(16 << 20, '\0');
    for (std::size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<char>((i * 2654435761u) >> 13);
    const TMD5Digest expected = MD5String(original);
    enum class Change { Cut, Rewrite, Append };
    for (const Change change : {Change::Cut, Change::Rewrite, Change::Append}) {
        SCOPED_TRACE("change " + std::to_string(static_cast<int>(change)));
        const std::string file = folder.write("large", original);
        // done tells the child the parent has finished hashing; ready tells the parent the child
        // is set up.
        int done[2];
        int ready[2];
        ASSERT_EQ(::pipe(done), 0);
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(done[1]);
            ::fcntl(done[0], F_SETFL, O_NONBLOCK);
            // O_APPEND makes the write in the append case go to the end of the file.
            const int fd = ::open(file.c_str(), O_RDWR | (change == Change::Append ? O_APPEND : 0));
            // Made ready first, so that the change follows the lock at once.
            const std::string other(original.size(), 'y');
            char byte = 1;
            if (::write(ready[1], &byte, 1) != 1)
                ::_exit(2);
            for (;;) {
                // A non-blocking exclusive lock that fails with EWOULDBLOCK means another open
                // holds a lock on the file, which is taken to mean that hashing has begun.
                if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
                    break; // the hash has begun
                ::flock(fd, LOCK_UN);
                // read returns 0 once the parent has closed done[1] and 1 for a byte, so any
                // result of at least 0 means hashing ended before the child saw the lock.
                if (::read(done[0], &byte, 1) >= 0)
                    ::_exit(1); // it ended before we saw it
            }
            // Exit codes: 0 after a successful change, 1 if the change was missed and 2 if the
            // file could not be opened or changed.
            bool ok = true;
            if (change == Change::Cut)
                ok = ::ftruncate(fd, static_cast<off_t>(original.size() / 2)) == 0;
            else if (change == Change::Rewrite)
                ok = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, other.data(), other.size(), 0) == ssize_t(other.size());
            else
                ok = ::write(fd, other.data(), 4096) == 4096;
            ::_exit(ok ? 0 : 2);
        }
        ::close(done[0]);
        ::close(ready[1]);
        char byte = 0;
        // Hashing starts only once the child has opened the file and is polling.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        bool raised = false;
        TMD5Digest digest{};
        // The child's look at the lock may hold it a moment: the open then fails, and is tried again.
        for (int attempt = 0; attempt < 10000; ++attempt) {
            try {
                digest = MD5File(file);
                break;
            } catch (const EFOpenError&) {
            } catch (const EReadError&) {
                raised = true;
                break;
            }
        }
        ::close(done[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 2) << "the child could not change the file";
        // A read error and the original digest are both allowed; a digest of anything else is not.
        EXPECT_TRUE(raised || digest == expected) << "a digest of neither the old content nor nothing";
        // Printed only to show which outcome this run reached; the test passes for any outcome but
        // a mix.
        const char* outcome = raised   ? "read error"
            : digest != expected       ? "a digest of a mix"
            : WEXITSTATUS(status) == 1 ? "hashed before the change"
                                       : "the old digest";
        std::printf("change %d: %s\n", static_cast<int>(change), outcome);
    }
}
#endif

// ---------------------------------------------------------------------------

TEST(Md5Text, DigestTextAndComparison)
{
    // The digest type has size, fill and indexing, so it is filled by hand here without hashing
    // anything.
    TMD5Digest small;
    for (std::size_t i = 0; i < small.size(); ++i)
        small[i] = static_cast<std::uint8_t>(i);
    // Hex text goes byte by byte from byte 0, two uppercase digits each.
    EXPECT_EQ(MD5DigestToStr(small), "000102030405060708090A0B0C0D0E0F");

    TMD5Digest high;
    high.fill(0xab);
    EXPECT_EQ(MD5DigestToStr(high), "ABABABABABABABABABABABABABABABAB");

    const TMD5Digest digest = MD5String("abc");
    EXPECT_TRUE(MD5DigestCompare(digest, digest));
    EXPECT_TRUE(MD5DigestCompare(digest, MD5String("abc")));
}

// Every byte counts: a digest that differs in any one byte alone is not equal.
TEST(Md5Text, CompareSeesEachByteAlone)
{
    const TMD5Digest digest = MD5String("abc");
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // Flipping the lowest and the highest bit of each of the 16 bytes, and comparing in both
        // argument orders, checks that no byte or bit is skipped.
        for (const std::uint8_t bit : {std::uint8_t{0x01}, std::uint8_t{0x80}}) {
            SCOPED_TRACE("byte " + std::to_string(i) + ", bit " + std::to_string(bit));
            TMD5Digest other = digest;
            other[i] ^= bit;
            EXPECT_FALSE(MD5DigestCompare(digest, other));
            EXPECT_FALSE(MD5DigestCompare(other, digest));
        }
    }
}

} // namespace
