// The folder of a path as the open dialog starts in it and as AppDir holds it.
#include "FilePath.h"

#ifdef _WIN32
#include "os/AnsiCodePage.h"
#endif

#include <gtest/gtest.h>

#include <string>

struct PathCase
{
    const char* name;
    unsigned codePage; // Windows only: the ANSI code page the path is read in
    const char* path;
    const char* folder;

    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class FilePathTest : public ::testing::TestWithParam<PathCase>
{
protected:
#ifdef _WIN32
    void SetUp() override
    {
        SetAnsiCodePage(GetParam().codePage);
    }
    void TearDown() override
    {
        SetAnsiCodePage(0);
    }
#endif
};

TEST_P(FilePathTest, FolderWithItsTrailingDelimiter)
{
    EXPECT_EQ(ExtractFilePath(GetParam().path), GetParam().folder);
}

// The file name is all the folder part leaves: the checksum line and the
// checksum file's cut both take it.
TEST_P(FilePathTest, NameAfterTheFolder)
{
    const std::string path = GetParam().path;
    EXPECT_EQ(ExtractFileName(path), path.substr(std::string(GetParam().folder).size()));
}

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(
    Windows, FilePathTest,
    ::testing::Values(PathCase{"File", 1252, "C:\\data\\file.bin", "C:\\data\\"},
                      PathCase{"Folder", 1252, "C:\\data\\", "C:\\data\\"},
                      PathCase{"DriveOnly", 1252, "C:file.bin", "C:"}, PathCase{"NoFolder", 1252, "file.bin", ""},
                      // 0x95 0x5C is one Japanese character: its second byte is no delimiter.
                      PathCase{"ShiftJisSecondByte", 932, "C:\\d\\\x95\x5C.txt", "C:\\d\\"},
                      PathCase{"ShiftJisFolderName", 932, "C:\\\x95\x5C\\f.txt", "C:\\\x95\x5C\\"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });
#else
INSTANTIATE_TEST_SUITE_P(Posix, FilePathTest,
                         ::testing::Values(PathCase{"File", 0, "/data/file.bin", "/data/"},
                                           PathCase{"Folder", 0, "/data/", "/data/"},
                                           PathCase{"Root", 0, "/file.bin", "/"},
                                           PathCase{"NoFolder", 0, "file.bin", ""},
                                           // A backslash and a colon are ordinary characters of a Linux name.
                                           PathCase{"BackslashInName", 0, "/d/a\\b:c", "/d/"},
                                           // Bytes that are no valid UTF-8 stay as they are.
                                           PathCase{"InvalidUtf8Folder", 0, "/\xFF\xFE/f", "/\xFF\xFE/"}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });
#endif
