// Double-byte code pages (Japanese 932, Simplified Chinese 936, Korean 949,
// Traditional Chinese 950): the second byte of a character can be 0x5C, the
// byte of the backslash, and must never be taken for a folder delimiter.
#ifdef _WIN32

#include "ChecksumFile.h"
#include "CodePage.h"
#include "FileSizeText.h"
#include "IniFile.h"
#include "Md5.h"
#include "ShortenPath.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

#include "WinApi.h"

namespace
{

// Characters whose second byte is 0x5C, and two without.
#define SO_932 "\x83\x5C"  // katakana so
#define HYO_932 "\x95\x5C" // "table"
#define GBK_936 "\x81\x5C" // a character of GBK's first lead byte
#define KYO_950 "\xB3\x5C" // "allow"
#define GO_950 "\xA5\x5C"  // "merit"
#define GA_949 "\xB0\xA1"  // hangul ga
#define NA_949 "\xB3\xAA"  // hangul na

struct DoubleByteCase
{
    const char* what;
    unsigned codePage;
    std::string path;
    std::string checksumFile;
    std::string lineName; // the name in the checksum line
};

const DoubleByteCase Cases[] = {
    {"932: name ending in a 0x5C byte", 932, "C:\\Daten\\" SO_932 SO_932 SO_932 SO_932 SO_932,
     "C:\\Daten\\" SO_932 ".md5", SO_932 SO_932 SO_932 SO_932 SO_932},
    {"932: four characters are kept whole", 932, "C:\\Daten\\" SO_932 SO_932 SO_932 SO_932,
     "C:\\Daten\\" SO_932 SO_932 SO_932 SO_932 ".md5", SO_932 SO_932 SO_932 SO_932},
    {"932: folder and name with 0x5C bytes", 932, "C:\\" HYO_932 "\\" SO_932 ".txt", "C:\\" HYO_932 "\\" SO_932 ".md5",
     SO_932 ".txt"},
    {"936", 936, "D:\\" GBK_936 "\\" GBK_936 "ab.exe", "D:\\" GBK_936 "\\" GBK_936 "ab.md5", GBK_936 "ab.exe"},
    {"950", 950, "E:\\" KYO_950 GO_950 "\\" GO_950 KYO_950 GO_950 KYO_950 GO_950,
     "E:\\" KYO_950 GO_950 "\\" GO_950 ".md5", GO_950 KYO_950 GO_950 KYO_950 GO_950},
    {"949: cut by characters", 949, "C:\\" GA_949 "\\" GA_949 NA_949 GA_949 NA_949 GA_949,
     "C:\\" GA_949 "\\" GA_949 ".md5", GA_949 NA_949 GA_949 NA_949 GA_949},
    // The same bytes in a single-byte code page: 0x83 is a character of its
    // own there, and 0x5C a backslash.
    {"1252: the same bytes are two characters", 1252, "C:\\" HYO_932 "\\" SO_932 ".txt",
     "C:\\" HYO_932 "\\" SO_932 ".txt.md5", ".txt"},
};

TEST(DoubleByteText, ChecksumFileNameAndLineFindTheLastBackslashByCharacters)
{
    for (const DoubleByteCase& c : Cases) {
        SCOPED_TRACE(c.what);
        const CodePage codePage(c.codePage);
        EXPECT_EQ(ChecksumFileName(c.path), c.checksumFile);
        EXPECT_EQ(ChecksumFileLine("900150983cd24fb0d6963f7d28e17f72", c.path),
                  "900150983cd24fb0d6963f7d28e17f72  " + c.lineName);
    }
}

TEST(DoubleByteText, ShortenPathCutsAtBackslashesOnly)
{
    const struct
    {
        const char* what;
        unsigned codePage;
        std::string path;
        int maxLen;
        std::string expected;
    } cases[] = {
        // Lengths stay bytes: a double-byte character is as wide as two.
        {"name alone, whole", 932, "C:\\Data\\" SO_932 ".txt", 10, SO_932 ".txt"},
        // 18 bytes; a byte search would end the folder in half a character.
        {"folder never cut in a character", 932, "C:\\" SO_932 SO_932 SO_932 SO_932 "\\ab.txt", 17, "C:\\...\\ab.txt"},
        {"folder kept whole when it fits", 932, "C:\\" HYO_932 "\\" SO_932 SO_932 SO_932 SO_932 "\\ab.txt", 20,
         "C:\\" HYO_932 "\\...\\ab.txt"},
        {"950", 950, "C:\\" KYO_950 "\\" GO_950 KYO_950 ".exe", 12, GO_950 KYO_950 ".exe"},
        {"single-byte code page takes 0x5C as a backslash", 1252, "C:\\Data\\" SO_932 ".txt", 10, ".txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CodePage codePage(c.codePage);
        EXPECT_EQ(ShortenPath(c.path, c.maxLen), c.expected);
    }
}

// Real files, named in code page 932. Runs where the ANSI code page is 932:
// CTest starts this suite a second time under Wine with a Japanese locale.
TEST(DoubleByteFiles, JapaneseNamesAllTheWay)
{
    if (::GetACP() != 932)
        GTEST_SKIP() << "the ANSI code page is " << ::GetACP() << ", not 932";
    const TempFolder temp("quarvel-dbcs-");
    const std::string folder = temp.file(HYO_932 SO_932);
    ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr)) << ::GetLastError();
    const std::string file = folder + "\\" SO_932 SO_932 ".exe";
    ASSERT_TRUE(WriteAnsiFile(file, "abc")) << ::GetLastError();
    EXPECT_EQ(MD5File(file), MD5String("abc"));
    EXPECT_EQ(FileSizeTextOf(file, " Bytes"), "3 Bytes");

    const std::string sums = ChecksumFileName(file);
    EXPECT_EQ(sums, folder + "\\" SO_932 SO_932 ".md5");
    const std::string line = ChecksumFileLine("900150983cd24fb0d6963f7d28e17f72", file);
    EXPECT_EQ(line, "900150983cd24fb0d6963f7d28e17f72  " SO_932 SO_932 ".exe");
    EXPECT_TRUE(WriteToTextFile(sums, line, true));
    EXPECT_EQ(ReadAnsiFile(sums), line + "\r\n");
    EXPECT_EQ(ShortenPath(sums, 14), SO_932 SO_932 ".md5");

    const std::string iniPath = folder + "\\qrvl.ini";
    TIniFile(iniPath).WriteInteger("Settings", "Language", 1);
    EXPECT_EQ(TIniFile(iniPath).ReadInteger("Settings", "Language", 0), 1);
    EXPECT_EQ(ReadAnsiFile(iniPath), "[Settings]\r\nLanguage=1\r\n");
}

} // namespace

#endif // _WIN32
