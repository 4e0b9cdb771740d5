// The manual's one source, filled for each system.
#include "ManualText.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace
{

// Short aliases so the case tables below stay readable.
constexpr auto Linux = TManualSystem::Linux;
constexpr auto Windows = TManualSystem::Windows;

// One shortening case: a path written as that system writes it, the width it must fit, and the
// text the program for that system would show.
struct ShortenCase
{
    TManualSystem system;
    std::string path;
    int maxLen;
    std::string shown;
};

// Found by the test framework to name a failing case. It prints the path and width only, because
// the expected text already appears in the failure message.
void PrintTo(const ShortenCase& c, std::ostream* os)
{
    *os << c.path << " in " << c.maxLen;
}

class ManualShortening : public testing::TestWithParam<ShortenCase>
{
};

// The Windows cases are the Windows program's own (its tests run them under
// Wine): the backslash is the delimiter there, a slash is none.
INSTANTIATE_TEST_SUITE_P(
    BothSystems, ManualShortening,
    testing::Values(ShortenCase{Windows, "C:\\Users\\Anna\\Downloads\\Werkzeuge\\Pruefsummen\\setup.exe", 35,
                                "C:\\Users\\Anna\\...\\setup.exe"},
                    ShortenCase{Windows, "C:\\Daten\\abcdefgh\\Bericht.txt", 24, "C:\\Daten\\...\\Bericht.txt"},
                    ShortenCase{Windows, "C:\\Users\\Anna\\setup.exe", 35, "C:\\Users\\Anna\\setup.exe"},
                    ShortenCase{Windows, "C:\\abc\\a.txt", 11, "a.txt"},
                    ShortenCase{Windows, "C:\\Daten\\a/b/c/d/e/f/g/h\\x.txt", 20, "C:\\Daten\\...\\x.txt"},
                    ShortenCase{Linux, "/home/anna/Downloads/Werkzeuge/Pruefsummen/setup.exe", 35,
                                "/home/anna/Downloads/.../setup.exe"},
                    ShortenCase{Linux, "/home/anna/a\\b\\c\\d\\e\\f\\g/x.txt", 20, "/home/anna/.../x.txt"}));

// ShortenedPath swaps the two delimiters in both directions. A slash inside a Windows path and a
// backslash inside a Linux path therefore count as ordinary characters of a folder name, and the
// cases with many of them check that they are shortened away as a single folder.
TEST_P(ManualShortening, AsTheProgramForThatSystemShowsIt)
{
    const ShortenCase& c = GetParam();
    EXPECT_EQ(ShortenedPath(c.path, c.maxLen, c.system), c.shown);
}

// One filling case: the system, the source text, and the exact text expected after parts are kept
// and placeholders are filled.
struct FillCase
{
    TManualSystem system;
    std::string source;
    std::string filled;
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.source;
}

class ManualFilling : public testing::TestWithParam<FillCase>
{
};

// The cases cover parts within a sentence, a part spanning lines, two parts of the same system,
// each placeholder, two placeholders on one line, and at signs around text that is no capital
// name, which pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    BothSystems, ManualFilling,
    testing::Values(
        FillCase{Linux, "im <!--linux-->Dateimanager<!--/linux--><!--windows-->Explorer<!--/windows-->.",
                 "im Dateimanager."},
        FillCase{Windows, "im <!--linux-->Dateimanager<!--/linux--><!--windows-->Explorer<!--/windows-->.",
                 "im Explorer."},
        FillCase{Windows, "a<!--linux-->\n<p>1</p>\n<!--/linux-->b<!--linux-->2<!--/linux-->c", "abc"},
        FillCase{Linux, "<code>@PATH:Downloads/setup.exe@</code>", "<code>/home/anna/Downloads/setup.exe</code>"},
        FillCase{Windows, "<code>@PATH:Downloads/setup.exe@</code>",
                 "<code>C:\\Users\\Anna\\Downloads\\setup.exe</code>"},
        FillCase{Windows, "@ELLIPSIS@ @ELLIPSIS@", "\\...\\ \\...\\"}, FillCase{Linux, "@ELLIPSIS@", "/.../"},
        FillCase{Windows, "@SHOWN:Downloads/Werkzeuge/Pruefsummen/setup.exe@", "C:\\Users\\Anna\\...\\setup.exe"},
        FillCase{Linux, "@SHOWN:Downloads/Werkzeuge/Pruefsummen/setup.exe@", "/home/anna/Downloads/.../setup.exe"},
        FillCase{Windows, "@MD5FILE:archiv.tar.gz@ @MD5FILE:abc@",
                 "C:\\Users\\Anna\\archiv.ta.md5 C:\\Users\\Anna\\abc.md5"},
        FillCase{Linux, "@MD5FILE:setup.exe@", "/home/anna/setup.md5"},
        FillCase{Linux, "Quarvel @QUARVEL_VERSION@", "Quarvel " QUARVEL_VERSION_TEXT},
        FillCase{Windows, "mail quarvel@example.org or @ home", "mail quarvel@example.org or @ home"}));

TEST_P(ManualFilling, KeepsThatSystemsPartsAndFillsItsPaths)
{
    const FillCase& c = GetParam();
    EXPECT_EQ(ManualForSystem(c.source, c.system), c.filled);
}

// A misspelled name and ELLIPSIS given an argument both fall through to the unknown-placeholder
// error. An unclosed part throws for both systems because the dropped system's markers are
// searched as well as the kept one's.
TEST(ManualFilling, RefusesWhatItCannotFill)
{
    for (const std::string source : {"@PAHT:setup.exe@", "@ELLIPSIS:x@", "a <!--windows-->b", "<!--linux-->b"}) {
        EXPECT_THROW(ManualForSystem(source, Windows), std::runtime_error) << source;
        EXPECT_THROW(ManualForSystem(source, Linux), std::runtime_error) << source;
    }
}

// An unreadable file leaves the stream empty, and the assertion below reports it together with the
// path.
std::string ManualSource()
{
    std::ifstream in(QUARVEL_MANUAL_SOURCE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real manual: each system's text shows only its own paths and commands.
TEST(ManualSource, EachSystemShowsOnlyItsOwnPaths)
{
    const std::string source = ManualSource();
    ASSERT_FALSE(source.empty()) << QUARVEL_MANUAL_SOURCE;
    const std::string windows = ManualForSystem(source, Windows);
    const std::string linux = ManualForSystem(source, Linux);
    // Each check uses its own shown outputs: these strings are Linux paths or commands that must
    // not reach the Windows text.
    for (const std::string unixOnly : {"/home/", "/.../", "~/", "cmake --install", "apt ", ".deb", "Dateimanager"})
        EXPECT_EQ(windows.find(unixOnly), std::string::npos) << "the Windows manual shows " << unixOnly;
    for (const std::string windowsOnly : {"C:\\", "\\...\\", "%LOCALAPPDATA%", ".msi", "quarvel.exe"})
        EXPECT_EQ(linux.find(windowsOnly), std::string::npos) << "the Linux manual shows " << windowsOnly;
    // Text shared by both systems must survive in each, which shows the part markers did not
    // swallow common text.
    for (const std::string both : {"qrvl.ini", "Handbuch_QRVL.pdf", "md5sum"}) {
        EXPECT_NE(windows.find(both), std::string::npos) << both;
        EXPECT_NE(linux.find(both), std::string::npos) << both;
    }
    // Only a filled SHOWN placeholder in the Windows parts can produce this shortened prefix.
    EXPECT_NE(windows.find("C:\\Users\\Anna\\...\\"), std::string::npos) << "no shortened Windows path";
    EXPECT_NE(linux.find("/home/anna/"), std::string::npos);
}

} // namespace
