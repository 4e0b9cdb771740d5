#include "ShortenPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct ShortenCase
{
    const char* what;
    std::string path;
    int maxLen;
    std::string expected;
};

#ifdef _WIN32
const std::vector<ShortenCase> ShortenCases = {
    {"last folder dropped", R"(C:\Programme\Tools\Packer\archive.zip)", 35, R"(C:\Programme\Tools\...\archive.zip)"},
    {"down to the drive", R"(C:\Documents and Settings\User\My Documents\setup.exe)", 35, R"(C:\...\setup.exe)"},
    {"wider limit keeps more folders", R"(C:\Documents and Settings\User\My Documents\setup.exe)", 50,
     R"(C:\Documents and Settings\User\...\setup.exe)"},
    {"name alone when nothing fits", R"(C:\Downloads\installation-package-2006.exe)", 32,
     "installation-package-2006.exe"},
    {"no longer than the limit", R"(C:\Data\report.pdf)", 18, R"(C:\Data\report.pdf)"},
};
#else
const std::vector<ShortenCase> ShortenCases = {
    // 39 characters; candidates 55, 43, then 36.
    {"last folder dropped", "/mnt/Programme/Tools/Packer/archive.zip", 37, "/mnt/Programme/Tools/.../archive.zip"},
    // 56 characters; candidates 70, 60, 47, 42, then 19.
    {"down to the first folder", "/home/Documents and Settings/User/My Documents/setup.exe", 35, "/home/.../setup.exe"},
    {"wider limit keeps more folders", "/home/Documents and Settings/User/My Documents/setup.exe", 50,
     "/home/Documents and Settings/User/.../setup.exe"},
    // 40 characters; candidates 74, 44, 34 (the root form), then no delimiter left.
    {"name alone when nothing fits", "/Downloads/installation-package-2006.exe", 32, "installation-package-2006.exe"},
    {"root form when it fits", "/Downloads/installation-package-2006.exe", 34, "/.../installation-package-2006.exe"},
    {"no longer than the limit", "/home/user/docs/report.pdf", 26, "/home/user/docs/report.pdf"},
    // One over: the last folder goes, never a single character.
    {"one character over", "/home/user/docs/report.pdf", 25, "/home/user/.../report.pdf"},
    {"name longer than the limit", "/tmp/a-very-very-long-file-name.txt", 10, "a-very-very-long-file-name.txt"},
    {"no delimiter, over the limit", "a-very-very-long-file-name.txt", 5, "a-very-very-long-file-name.txt"},
    // 32 characters but 36 bytes: fits only when characters are counted.
    {"umlauts count once, whole path", "/home/jürgen/Übersicht/größe.txt", 32, "/home/jürgen/Übersicht/größe.txt"},
    // Candidates 46, 36, then 26 characters (30 bytes).
    {"umlauts count once, shortened", "/home/jürgen/Übersicht/größe.txt", 26, "/home/jürgen/.../größe.txt"},
    {"negative limit gives the name", "/home/user/file.txt", -1, "file.txt"},
};
#endif

} // namespace

TEST(ShortenPathTest, FollowsTheDroppingRule)
{
    for (const auto& c : ShortenCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShortenPath(c.path, c.maxLen), c.expected);
    }
}

TEST(ShortenPathTest, CountsCharactersNotBytes)
{
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("abc"), 3u);
    EXPECT_EQ(Utf8Length("größe"), 5u);
    EXPECT_EQ(Utf8Length("\xE2\x82\xAC"), 1u);     // euro sign, three bytes
    EXPECT_EQ(Utf8Length("\xF0\x9F\x98\x80"), 1u); // four-byte character
    // Stray continuation bytes: a run of them is one character, and never
    // joins the ASCII byte before it.
    EXPECT_EQ(Utf8Length("/\xA4\xA4"), 2u);
#ifndef _WIN32
    EXPECT_EQ(ShortenPath("/home/user/docs/\xA4\xA4report.pdf", 21), "/home/.../\xA4\xA4report.pdf");
#endif
}
