/*
 * Tests two formatters. FileSizeText turns a byte count into text: below 1024 it keeps the given
 * unit, and from 1024 on it switches to whole kilobytes. FileSizeTextOf measures a file on disk
 * and formats its size the same way, or gives "-" when the file cannot be opened. The table cases
 * check the threshold and 64-bit counts, and the fixture writes real files into a temporary
 * folder. Two POSIX-only tests cover a file held under a lock and sparse files above 4 GiB.
 */
#include "FileSizeText.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

TEST(FileSizeTextTest, KilobytesFrom1024OnElseBytes)
{
    struct Case
    {
        std::int64_t size;
        const char* unit;
        std::string expected;
    };
    // Kilobytes are floored, so 2047 / 1024 gives "1 KB", and 5 << 40 bytes gives 5368709120 KB,
    // beyond 32 bits. The unit text only shows below 1024.
    const std::vector<Case> cases = {
        {0, " Bytes", "0 Bytes"},
        {0, " Byte", "0 Byte"},
        {1023, " Bytes", "1023 Bytes"},
        {1024, " Bytes", "1 KB"},
        {2047, " Byte", "1 KB"},
        {2048, " Bytes", "2 KB"},
        {1048576, " Bytes", "1024 KB"},
        {std::int64_t{3} << 30, " Bytes", "3145728 KB"},
        {std::int64_t{5} << 40, " Bytes", "5368709120 KB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(FileSizeText(c.size, c.unit), c.expected);
    }
}

namespace
{

std::string Utf8(const fs::path& p)
{
    const std::u8string s = p.u8string();
    return {s.begin(), s.end()};
}

class FileSizeTextOfTest : public ::testing::Test
{
protected:
    // The temporary stream closes at the end of its statement, so the file holds all size bytes
    // before its path is returned.
    std::string makeFile(const char* name, std::size_t size) const
    {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << std::string(size, 'x');
        return Utf8(p);
    }

    // Declared before dir, which is initialised from it; members are built in declaration order.
    const TempFolder folder{"quarvel-size-"};
    const fs::path dir = folder.path();
};

} // namespace

TEST_F(FileSizeTextOfTest, MeasuresTheFile)
{
    EXPECT_EQ(FileSizeTextOf(makeFile("empty", 0), " Byte"), "0 Byte");
    EXPECT_EQ(FileSizeTextOf(makeFile("small", 1023), " Bytes"), "1023 Bytes");
    EXPECT_EQ(FileSizeTextOf(makeFile("kilo", 2047), " Bytes"), "1 KB");
}

TEST_F(FileSizeTextOfTest, DashWhenTheFileCannotBeOpened)
{
    EXPECT_EQ(FileSizeTextOf(Utf8(dir / "missing.bin"), " Bytes"), "-");
    EXPECT_EQ(FileSizeTextOf(Utf8(dir), " Bytes"), "-");
    EXPECT_EQ(FileSizeTextOf(Utf8(dir / "missing" / "file.bin"), " Byte"), "-");
}

#ifndef _WIN32
TEST_F(FileSizeTextOfTest, DashWhileAnotherProgramHoldsTheFile)
{
    const std::string path = makeFile("held", 4096);
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // While this descriptor holds an exclusive flock, FileSizeTextOf must report "-". After close,
    // the same file gives 4096 / 1024 = "4 KB".
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(FileSizeTextOf(path, " Bytes"), "-");
    ::close(fd);
    EXPECT_EQ(FileSizeTextOf(path, " Bytes"), "4 KB");
}

TEST_F(FileSizeTextOfTest, SizesBeyond32BitsStayPositive)
{
    // Sparse: takes no disk space.
    const fs::path p = dir / "big.bin";
    std::ofstream(p, std::ios::binary).close();
    // 3 << 30 bytes / 1024 = 3145728 KB, and (4 << 30) + 1024 bytes gives 4194304 + 1 = 4194305
    // KB.
    fs::resize_file(p, std::uintmax_t{3} << 30);
    EXPECT_EQ(FileSizeTextOf(Utf8(p), " Bytes"), "3145728 KB");
    fs::resize_file(p, (std::uintmax_t{4} << 30) + 1024);
    EXPECT_EQ(FileSizeTextOf(Utf8(p), " Bytes"), "4194305 KB");
}
#endif
