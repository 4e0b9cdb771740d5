// Settings defaults and rules, where the windows open, and the error box text.
#include "IniFile.h"
#include "InfoLinks.h"
#include "TempFolder.h"
#include "WindowRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace
{

// Cases show their name in test listings, not their bytes.
template <typename Case>
requires requires(const Case& c)
{
    // Only types with a name member get this printer, so both case structs below pick it up and
    // other parameters keep gtest's default.
    c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

TEST(WindowSettingsTest, DefaultsCentreOnTheScreenHalvingTowardsZero)
{
    // The first field is the left edge and the second the top, so (1024 - 499) / 2 = 262 and (768
    // - 274) / 2 = 247, with stay-on-top set and language 0.
    EXPECT_EQ(DefaultWindowSettings(1024, 768, 499, 274), (TWindowSettings{262, 247, true, 0}));
    // A screen smaller than the window: a negative difference halves towards zero.
    EXPECT_EQ(DefaultWindowSettings(400, 200, 499, 274), (TWindowSettings{-49, -37, true, 0}));
    // With no screen size, -499 / 2 gives -249 and -274 / 2 gives -137.
    EXPECT_EQ(DefaultWindowSettings(0, 0, 499, 274), (TWindowSettings{-249, -137, true, 0}));
}

TEST(WindowSettingsTest, OnlyALanguageIndexSelectsALanguage)
{
    EXPECT_EQ(LanguageItemIndex(0), 0);
    EXPECT_EQ(LanguageItemIndex(1), 1);
    // Any index other than 0 or 1 becomes -1, so no language item is chosen.
    EXPECT_EQ(LanguageItemIndex(2), -1);
    EXPECT_EQ(LanguageItemIndex(-1), -1);
}

struct StoredCase
{
    const char* name;
    std::string file;
    TWindowSettings expected;
};

class ReadSettingsTest : public ::testing::TestWithParam<StoredCase>
{
};

TEST_P(ReadSettingsTest, TakesWhatIsStoredAndDefaultsTheRest)
{
    TempFolder folder("quarvel-settings-");
    const std::string path = folder.file("qrvl.ini");
    // The NoFile case writes nothing, so the settings file is absent and every value comes from
    // the defaults.
    if (!GetParam().file.empty())
        folder.write("qrvl.ini", GetParam().file);
    TIniFile ini(path);
    EXPECT_EQ(ReadWindowSettings(ini, DefaultWindowSettings(1024, 768, 499, 274)), GetParam().expected);
}

// OnlyThePlace shows that section and key names match regardless of case; the two language cases
// show that a stored index other than 0 or 1 reads as -1 while the place keeps its default.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettingsTest,
    ::testing::Values(StoredCase{"NoFile", "", {262, 247, true, 0}},
                      StoredCase{"Everything",
                                 "[Settings]\r\nTop=10\r\nLeft=-20\r\nStayOnTop=0\r\nLanguage=1\r\n",
                                 {-20, 10, false, 1}},
                      StoredCase{"OnlyThePlace", "[settings]\r\nleft=5\r\ntop=6\r\n", {5, 6, true, 0}},
                      StoredCase{"NoSuchLanguage", "[Settings]\r\nLanguage=2\r\n", {262, 247, true, -1}},
                      StoredCase{"NegativeLanguage", "[Settings]\r\nLanguage=-1\r\n", {262, 247, true, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteSettingsTest, WritesTheKeysInOrderAndReadsThemBack)
{
    TempFolder folder("quarvel-settings-");
    const std::string path = folder.file("qrvl.ini");
    // Every value differs from the defaults, including -1 for the language, so reading it back
    // proves that each key was written.
    const TWindowSettings stored{-262, 247, false, -1};
    {
        // The scope ends this ini object before the file's raw bytes are read.
        TIniFile ini(path);
        WriteWindowSettings(ini, stored);
    }
    std::ifstream in(folder.path() / "qrvl.ini", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::erase(text, '\r'); // line ends are the system's
    // Keys come out as Top, Left, StayOnTop, Language, with the flag written as 0.
    EXPECT_EQ(text, "[Settings]\nTop=247\nLeft=-262\nStayOnTop=0\nLanguage=-1\n");
    TIniFile ini(path);
    EXPECT_EQ(ReadWindowSettings(ini, DefaultWindowSettings(1024, 768, 499, 274)), stored);
}

struct PlaceCase
{
    const char* name;
    TFormRect owner;
    TFormPoint expected;
};

class CentredOverTest : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(CentredOverTest, StaysOnTheDesktop)
{
    const TFormRect desktop{0, 0, 1024, 768};
    const TFormPoint pos = CentredOver(GetParam().owner, 294, 176, desktop);
    EXPECT_EQ(pos.x, GetParam().expected.x);
    EXPECT_EQ(pos.y, GetParam().expected.y);
}

// The window is centred over its owner, then clamped to the desktop: 120 + (499 - 294) / 2 = 222
// and 90 + (274 - 176) / 2 = 139; -298 clamps to 0; 1025 and 766 clamp to 730 and 592; a small
// owner gives 100 - 97 = 3 and 100 - 63 = 37.
INSTANTIATE_TEST_SUITE_P(Owners, CentredOverTest,
                         ::testing::Values(PlaceCase{"OnTheDesktop", {120, 90, 499, 274}, {222, 139}},
                                           PlaceCase{"HalfOffTheLeft", {-400, 90, 499, 274}, {0, 139}},
                                           PlaceCase{
                                               "HalfOffTheBottomRight", {923, 717, 499, 274}, {1024 - 294, 768 - 176}},
                                           PlaceCase{"SmallOwner", {100, 100, 100, 50}, {3, 37}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CentredOverTest, ADesktopSmallerThanTheWindowKeepsItsTopLeft)
{
    // Centring gives x = 102, but the right-edge limit 10 + 200 - 294 = -84 falls below the left
    // edge 10, and the top-left wins.
    const TFormPoint pos = CentredOver({0, 0, 499, 274}, 294, 176, {10, 20, 200, 100});
    EXPECT_EQ(pos.x, 10);
    EXPECT_EQ(pos.y, 20);
}

TEST(InfoLinksTest, EachLinkAsTheShellGetsIt)
{
    EXPECT_EQ(InfoLinks::HomePageAddress(), "http://www.example.org");
    // The subject is the product-and-version macro, joined by literal concatenation.
    EXPECT_EQ(InfoLinks::MailAddress(), "mailto:quarvel@example.org?subject=" QUARVEL_PRODUCT_AND_VERSION);
    EXPECT_EQ(InfoLinks::DonationAddress(),
              "https://www.example.org/xclick/business=donate%40example.org"
              "&item_name=Quarvel&no_note=1&tax=0&currency_code=EUR&lc=DE");
}

TEST(ExceptionBoxTextTest, EndsWithAFullStopWhereTheLastCharacterIsAboveIt)
{
    EXPECT_EQ(ExceptionBoxText(""), "");
    EXPECT_EQ(ExceptionBoxText("Disk full"), "Disk full.");
    // A text already ending in a full stop gets no second one.
    EXPECT_EQ(ExceptionBoxText("Done."), "Done.");
    EXPECT_EQ(ExceptionBoxText("What?"), "What?.");
    // The '-' sorts below '.', so no full stop is added; '?' sorts above it and gets one, and so
    // does the last UTF-8 byte 0x9F in the next case.
    EXPECT_EQ(ExceptionBoxText("a-"), "a-");
    EXPECT_EQ(ExceptionBoxText("Gr\xC3\xB6\xC3\x9F"), "Gr\xC3\xB6\xC3\x9F.");
}

} // namespace
