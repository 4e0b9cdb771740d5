#pragma once

#include "Stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// A file stream sees the whole of a (sparse, zero-filled) file beyond 4 GiB:
// its size, a seek to the last byte, that byte, and the position after it.
inline void ExpectWholeLargeFile(const std::string& file, std::int64_t size)
{
    TFileStream stream(file);
    EXPECT_EQ(stream.Size(), size);
    EXPECT_EQ(stream.Seek(size - 1), size - 1);
    char last = 1;
    EXPECT_EQ(stream.Read(&last, 1), 1);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(stream.Position(), size);
}
