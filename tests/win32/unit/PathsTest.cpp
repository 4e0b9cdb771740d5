// The folder of a path as the open dialog starts in it and as AppDir holds it.
#include "Characters.h"
#include "Paths.h"

#include <gtest/gtest.h>

struct PathCase
{
    const char* name;
    unsigned codePage;
    const char* path;
    const char* folder;

    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class PathsTest : public ::testing::TestWithParam<PathCase>
{
protected:
    void TearDown() override { SetAnsiCodePage(0); }
};

TEST_P(PathsTest, FolderWithItsTrailingBackslash)
{
    const PathCase& c = GetParam();
    SetAnsiCodePage(c.codePage);
    EXPECT_EQ(ExtractFilePath(c.path), c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathsTest,
    ::testing::Values(PathCase{"File", 1252, "C:\\data\\file.bin", "C:\\data\\"},
                      PathCase{"Folder", 1252, "C:\\data\\", "C:\\data\\"},
                      PathCase{"DriveOnly", 1252, "C:file.bin", "C:"}, PathCase{"NoFolder", 1252, "file.bin", ""},
                      // 0x95 0x5C is one Japanese character: its second byte is no delimiter.
                      PathCase{"ShiftJisSecondByte", 932, "C:\\d\\\x95\x5C.txt", "C:\\d\\"},
                      PathCase{"ShiftJisFolderName", 932, "C:\\\x95\x5C\\f.txt", "C:\\\x95\x5C\\"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });
