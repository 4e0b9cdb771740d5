#include "FileSizeText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

TEST(FileSizeTextTest, KilobytesFrom1024OnElseBytes)
{
    struct Case
    {
        std::int64_t size;
        const char* unit;
        std::string expected;
    };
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
