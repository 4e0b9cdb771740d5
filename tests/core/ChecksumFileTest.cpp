#include "ChecksumFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NameCase
{
    std::string path;
    std::string expected;
};

} // namespace

TEST(ChecksumFileNameTest, CutsFourCharactersOfTheNameOnly)
{
#ifdef _WIN32
    const std::vector<NameCase> cases = {
        {R"(C:\Tools\setup.exe)", R"(C:\Tools\setup.md5)"},
        {R"(C:\Data\archive.tar.gz)", R"(C:\Data\archive.ta.md5)"},
        {R"(C:\Data\page.html)", R"(C:\Data\page..md5)"},
        {R"(C:\Data\README)", R"(C:\Data\RE.md5)"},
        {R"(C:\Data\abc)", R"(C:\Data\abc.md5)"},
        {R"(C:\Data\abcd)", R"(C:\Data\abcd.md5)"},
        {R"(C:\Data\abcde)", R"(C:\Data\a.md5)"},
        {"C:abcd", "C:abcd.md5"},
    };
#else
    const std::vector<NameCase> cases = {
        {"/Tools/setup.exe", "/Tools/setup.md5"},
        {"/Data/archive.tar.gz", "/Data/archive.ta.md5"},
        {"/Data/page.html", "/Data/page..md5"},
        {"/Data/README", "/Data/RE.md5"},
        {"/Data/abc", "/Data/abc.md5"},
        {"/Data/abcd", "/Data/abcd.md5"},
        {"/Data/abcde", "/Data/a.md5"},
        {"/Data/ab", "/Data/ab.md5"},
        {"setup.exe", "setup.md5"},
        {"abc", "abc.md5"},
        // Umlauts are single characters: cut whole, never half.
        {"/Data/Prüfung.txt", "/Data/Prüfung.md5"},
        {"/Data/notizen.größe", "/Data/notizen.g.md5"},
        {"/Data/äöüß", "/Data/äöüß.md5"},
        {"/Data/äöüßx", "/Data/ä.md5"},
        {"/Daten/Übergröße/ä", "/Daten/Übergröße/ä.md5"},
    };
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ChecksumFileName(c.path), c.expected);
    }
}

TEST(ChecksumFileLineTest, ChecksumTwoBlanksAndNameWithoutFolder)
{
    const std::string sum = "900150983cd24fb0d6963f7d28e17f72";
#ifdef _WIN32
    EXPECT_EQ(ChecksumFileLine(sum, R"(C:\Data\archive.tar.gz)"), sum + "  archive.tar.gz");
    EXPECT_EQ(ChecksumFileLine(sum, "C:setup.exe"), sum + "  setup.exe");
#else
    struct LineCase
    {
        std::string path;
        std::string expected;
    };
    const std::vector<LineCase> cases = {
        {"/Data/archive.tar.gz", sum + "  archive.tar.gz"},
        {"/Data/my file.txt", sum + "  my file.txt"},
        {"/Daten/Prüfung größe.txt", sum + "  Prüfung größe.txt"},
        {"/Data/-rf.txt", sum + "  -rf.txt"},
        {"/Data/C:setup.exe", sum + "  C:setup.exe"},
        {"setup.exe", sum + "  setup.exe"},
        // GNU md5sum's escaping: a leading backslash marks an escaped line.
        {"/Data/a\\b.txt", "\\" + sum + "  a\\\\b.txt"},
        {"/Data/line\nbreak", "\\" + sum + "  line\\nbreak"},
        {"/Data/car\rriage", "\\" + sum + "  car\\rriage"},
        {"/Data/\\\n\r", "\\" + sum + "  \\\\\\n\\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ChecksumFileLine(sum, c.path), c.expected);
    }
#endif
}
