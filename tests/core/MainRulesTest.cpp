// The main window's decisions without a window: enabled states through the
// workflow, the compare rule, the two ways a file comes in, and the message
// of each outcome in each language.
#include "Language.h"
#include "MainRules.h"
#include "ReferenceTexts.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// Cases show their name in test listings, not their bytes.
template <typename Case>
requires requires(const Case& c)
{
    // Only a type with a name member satisfies the constraint, so this printer applies to the case
    // structs below and nothing else; gtest finds it by argument-dependent lookup because it
    // shares their unnamed namespace.
    c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

using Step = std::function<TChecksumButtons(TChecksumButtons)>;

// One path through the button states. The steps are applied in order to the initial buttons, and
// expected is the state after the last step; an empty list checks the initial state itself, as
// AtStart does.
struct WorkflowCase
{
    const char* name;
    std::vector<Step> steps;
    TChecksumButtons expected;
};

// {refresh, save, copy, compare, insert, processing}
const std::vector<WorkflowCase> workflowCases = {
    {"AtStart", {}, {false, false, false, false, true, false}},
    {"DigestRunning", {AtDigestStart}, {false, false, false, true, true, true}},
    {"ChecksumShown", {AtDigestStart, AfterDigest}, {true, true, true, true, true, false}},
    {"FirstDigestFailed", {AtDigestStart, AfterDigestFailed}, {false, false, false, true, true, false}},
    {"RefreshRunningAfterASuccess",
     {AtDigestStart, AfterDigest, AtDigestStart},
     {true, false, false, true, true, true}},
    {"RefreshFailedAfterASuccess",
     {AtDigestStart, AfterDigest, AtDigestStart, AfterDigestFailed},
     {true, false, false, true, true, false}},
    {"FieldChangedAtStart", {AfterChecksumFieldChange}, {false, false, false, true, true, false}},
};

// An empty fixture, so that each WorkflowCase runs as its own named test.
class WorkflowTest : public ::testing::TestWithParam<WorkflowCase>
{
};

// Folds the steps over InitialChecksumButtons. For example, DigestRunning applies AtDigestStart
// once and expects compare, insert and processing set, with refresh, save and copy cleared.
TEST_P(WorkflowTest, EnablesWhatTheFieldAllows)
{
    TChecksumButtons buttons = InitialChecksumButtons();
    // Each step maps the previous state to a new one, so order matters.
    // RefreshRunningAfterASuccess differs from DigestRunning only by the AfterDigest in between,
    // and that is what keeps refresh enabled.
    for (const Step& step : GetParam().steps)
        buttons = step(buttons);
    const TChecksumButtons& want = GetParam().expected;
    // The fields are compared one at a time, so a failure names the exact button.
    EXPECT_EQ(buttons.refresh, want.refresh);
    EXPECT_EQ(buttons.save, want.save);
    EXPECT_EQ(buttons.copy, want.copy);
    EXPECT_EQ(buttons.compare, want.compare);
    EXPECT_EQ(buttons.insert, want.insert);
    EXPECT_EQ(buttons.processing, want.processing);
    // Copy and save never outlive the checksum.
    if (buttons.processing) {
        // This holds for every case in the table, whatever its expected values say.
        EXPECT_FALSE(buttons.copy || buttons.save);
    }
}

// The last argument names each instance after its case, for example
// Steps/WorkflowTest.EnablesWhatTheFieldAllows/AtStart.
INSTANTIATE_TEST_SUITE_P(Steps, WorkflowTest, ::testing::ValuesIn(workflowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty field needs the change handler called and cannot be saved; a full digest is the
// opposite on both counts.
TEST(ChecksumFieldTest, ClearingAnEmptyFieldStillRunsTheChangeHandler)
{
    EXPECT_TRUE(ChangeHandlerNeedsCall(""));
    EXPECT_FALSE(ChangeHandlerNeedsCall("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_FALSE(CanSaveChecksum(""));
    EXPECT_TRUE(CanSaveChecksum("d41d8cd98f00b204e9800998ecf8427e"));
}

// wanted and shown are passed to ChecksumsEqual in that order, and equal is the verdict expected
// from it.
struct CompareCase
{
    const char* name;
    std::string wanted;
    std::string shown;
    bool equal;
};

class CompareRuleTest : public ::testing::TestWithParam<CompareCase>
{
};

TEST_P(CompareRuleTest, IgnoresCaseAndNothingElse)
{
    const bool equal = ChecksumsEqual(GetParam().wanted, GetParam().shown);
    EXPECT_EQ(equal, GetParam().equal);
    // The lamp and the outcome depend on the verdict alone, so no rule besides ChecksumsEqual can
    // change them.
    EXPECT_EQ(CompareLamp(equal), equal ? TLamp::Equal : TLamp::NotEqual);
    EXPECT_EQ(CompareOutcome(equal), equal ? TOutcome::HashEqual : TOutcome::HashNotEqual);
}

// Only ASCII letters compare without case. Blanks, length and bytes above 0x7F all count, so
// LeadingBlankIsNotTrimmed differs by a single leading space and is unequal. An empty side matches
// only another empty side.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareRuleTest,
    ::testing::Values(
        CompareCase{"Same", "d41d8cd98f00b204e9800998ecf8427e", "d41d8cd98f00b204e9800998ecf8427e", true},
        CompareCase{"UpperCaseWanted", "D41D8CD98F00B204E9800998ECF8427E", "d41d8cd98f00b204e9800998ecf8427e", true},
        CompareCase{"MixedCase", "d41D8cd98F00b204e9800998ecf8427E", "D41d8cd98f00b204e9800998ecf8427e", true},
        CompareCase{"BothEmpty", "", "", true},
        CompareCase{"EmptyWanted", "", "d41d8cd98f00b204e9800998ecf8427e", false},
        CompareCase{"NoChecksumYet", "d41d8cd98f00b204e9800998ecf8427e", "", false},
        CompareCase{"LeadingBlankIsNotTrimmed", " d41d8cd98f00b204e9800998ecf8427", "d41d8cd98f00b204e9800998ecf8427",
                    false},
        CompareCase{"TrailingBlankIsNotTrimmed", "d41d8cd98f00b204e9800998ecf8427e ",
                    "d41d8cd98f00b204e9800998ecf8427e", false},
        CompareCase{"OneDigitDiffers", "d41d8cd98f00b204e9800998ecf8427f", "d41d8cd98f00b204e9800998ecf8427e", false},
        CompareCase{"BytesAboveAsciiStayAsTheyAre", "\xC3\x84", "\xC3\xA4", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The shown checksum is the hex digest in lower case, and the expected strings here are written in
// lower case.
TEST(ShownChecksumTest, IsTheDigestInLowerCase)
{
    EXPECT_EQ(ShownChecksum(MD5String("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ShownChecksum(MD5String("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // Only A to Z change; digits, the hyphen and the byte above 0x7F pass through untouched.
    EXPECT_EQ(LowerCaseAscii("AZaz09-\xC4"), "azaz09-\xC4");
}

// Each lamp state maps to its own image control name, which MainWindowTest reads back as the front
// lamp.
TEST(LampTest, EachLampHasItsImage)
{
    EXPECT_STREQ(LampControl(TLamp::Neutral), "img_STAT0");
    EXPECT_STREQ(LampControl(TLamp::Equal), "img_STAT1");
    EXPECT_STREQ(LampControl(TLamp::NotEqual), "img_STAT2");
}

// The descriptions are plain strings per language; Neutral reads the same in both.
TEST(LampTest, DescriptionInEachLanguage)
{
    struct Case
    {
        TLamp lamp;
        const char* english;
        const char* german;
    };
    // One row per lamp state, so every state is checked in both languages.
    const Case cases[] = {
        {TLamp::Neutral, "neutral", "neutral"},
        {TLamp::Equal, "equal", "identisch"},
        {TLamp::NotEqual, "not equal", "nicht identisch"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(LampDescription(c.lamp, TLanguage::English), c.english);
        EXPECT_STREQ(LampDescription(c.lamp, TLanguage::German), c.german);
    }
}

// width is the longest shortened path allowed for that source, and unit is the text placed after
// the byte count.
struct SourceCase
{
    const char* name;
    TFileSource source;
    int width;
    const char* unit;
};

class FileSourceTest : public ::testing::TestWithParam<SourceCase>
{
};

// Builds a real file under a folder whose long name forces shortening, then checks the size text
// and that the shortened path keeps the file name.
TEST_P(FileSourceTest, ShowsThePathAndSizeItsOwnWay)
{
    EXPECT_EQ(ShownPathWidth(GetParam().source), GetParam().width);
    EXPECT_STREQ(SizeUnit(GetParam().source), GetParam().unit);
    TempFolder folder("quarvel-rules-");
    // The separator comes from the platform, so the expected tail matches on every system.
    const std::string delim(1, static_cast<char>(std::filesystem::path::preferred_separator));
    // The folder is created first, so the file lands inside it.
    std::filesystem::create_directory(folder.path() / "a-folder-name-long-enough-to-be-cut");
    const std::string file = folder.write("a-folder-name-long-enough-to-be-cut" + delim + "x.txt", "12345");
    const TFileInfo info = FileInfoFor(file, GetParam().source);
    // The content is five bytes, so the size text is "5" plus the unit: "5 Bytes" for a dialog, "5
    // Byte" for a drop.
    EXPECT_EQ(info.size, std::string("5") + GetParam().unit);
    EXPECT_LE(static_cast<int>(info.file.size()), GetParam().width) << info.file;
    // The last ten characters are separator, three dots, separator and x.txt (1 + 3 + 1 + 5), so
    // the long folder name is what gets cut.
    EXPECT_EQ(info.file.substr(info.file.size() - 10), delim + "..." + delim + "x.txt") << info.file;
}

INSTANTIATE_TEST_SUITE_P(Sources, FileSourceTest,
                         ::testing::Values(SourceCase{"Dialog", TFileSource::Dialog, 35, " Bytes"},
                                           SourceCase{"Drop", TFileSource::Drop, 32, " Byte"}),
                         [](const auto& info) { return std::string(info.param.name); });

// language is a plain int rather than TLanguage, so indexes such as -1 and 7 can be passed.
struct MessageCase
{
    const char* name;
    TOutcome outcome;
    int language;
    TMessage expected;
};

class MessageTest : public ::testing::TestWithParam<MessageCase>
{
protected:
    // Each test fills a fresh table in SetUp, so no case sees another case's table.
    void SetUp() override { FillMsgTable(table); }
    TMsgTable table;
};

TEST_P(MessageTest, TextCaptionAndIconOfEachOutcome)
{
    // MessageFor returns text, caption and flags together, and they are compared as one TMessage.
    EXPECT_EQ(MessageFor(table, GetParam().outcome, GetParam().language), GetParam().expected);
}

// The literal is split right after each \xBC escape. A hex escape takes every hex digit that
// follows, so without the split it would swallow the b and f that come next.
const std::string manualText = "Die Hilfe-Datei konnte nicht gefunden werden!\nBitte \xC3\xBC"
                               "berpr\xC3\xBC"
                               "fen Sie, ob die Datei 'Handbuch_QRVL.pdf' im Programmverzeichnis vorhanden ist.";

// A row of the reference message table in a language (any other reads English).
std::string Ref(MsgRow row, int language)
{
    // English and German sit side by side, two entries per row, so row r in language l is at 2 * r
    // + l; for example, row 3 in German is index 7. Any language other than 1 takes the English
    // entry.
    return ReferenceMessages[static_cast<std::size_t>(2 * row + (language == 1 ? 1 : 0))];
}

// Covers each outcome in both languages, two out-of-range indexes that fall back to English, and
// the two outcomes whose text and caption are fixed in German.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, MessageTest,
    ::testing::Values(
        MessageCase{"EqualEnglish", TOutcome::HashEqual, 0, {Ref(msgHashEqual, 0), Ref(msgInformation, 0), 0x40}},
        MessageCase{"EqualGerman", TOutcome::HashEqual, 1, {Ref(msgHashEqual, 1), Ref(msgInformation, 1), 0x40}},
        MessageCase{"NotEqualEnglish", TOutcome::HashNotEqual, 0, {Ref(msgHashNotEqual, 0), Ref(msgWarning, 0), 0x30}},
        MessageCase{"NotEqualGerman", TOutcome::HashNotEqual, 1, {Ref(msgHashNotEqual, 1), Ref(msgWarning, 1), 0x30}},
        MessageCase{"CreatedEnglish", TOutcome::FileCreated, 0, {Ref(msgFileCreated, 0), Ref(msgFinished, 0), 0x40}},
        MessageCase{"CreatedGerman", TOutcome::FileCreated, 1, {Ref(msgFileCreated, 1), Ref(msgFinished, 1), 0x40}},
        MessageCase{
            "NotCreatedEnglish", TOutcome::FileNotCreated, 0, {Ref(msgFileNotCreated, 0), Ref(msgError, 0), 0x30}},
        MessageCase{
            "NotCreatedGerman", TOutcome::FileNotCreated, 1, {Ref(msgFileNotCreated, 1), Ref(msgError, 1), 0x30}},
        MessageCase{"FailedEnglish", TOutcome::ChecksumFailed, 0, {Ref(msgChecksumFailed, 0), Ref(msgError, 0), 0x30}},
        MessageCase{"FailedGerman", TOutcome::ChecksumFailed, 1, {Ref(msgChecksumFailed, 1), Ref(msgError, 1), 0x30}},
        MessageCase{"NoLanguageSelectedReadsEnglish",
                    TOutcome::HashNotEqual,
                    -1,
                    {Ref(msgHashNotEqual, 0), Ref(msgWarning, 0), 0x30}},
        MessageCase{"UnknownLanguageReadsEnglish",
                    TOutcome::ChecksumFailed,
                    7,
                    {Ref(msgChecksumFailed, 0), Ref(msgError, 0), 0x30}},
        MessageCase{"ManualIsGermanOnly", TOutcome::ManualMissing, 0, {manualText, "Fehler", 0x30}},
        MessageCase{"MailIsGermanOnly",
                    TOutcome::MailFailed,
                    0,
                    {"Der Standard-E-Mail-Client konnte nicht geladen werden.", "Fehler", 0x30}}),
    [](const auto& info) { return std::string(info.param.name); });

// For these three indexes the language plays no part: MessageFor gives exactly what FixedMessage
// gives.
TEST(FixedMessageTest, ManualAndMailReadTheSameInEveryLanguage)
{
    TMsgTable table;
    FillMsgTable(table);
    for (const TOutcome outcome : {TOutcome::ManualMissing, TOutcome::MailFailed}) {
        for (const int language : {-1, 0, 1})
            EXPECT_EQ(FixedMessage(outcome), MessageFor(table, outcome, language));
    }
}

// SavedFileDetail puts a newline before the path, a path this short comes back whole, and
// MessageFor appends the detail to the created text unchanged.
TEST(MessageDetailTest, CreatedMessageEndsWithTheShortenedPath)
{
    TMsgTable table;
    FillMsgTable(table);
    const std::string detail = SavedFileDetail("/tmp/file.md5");
    EXPECT_EQ(detail, "\n/tmp/file.md5");
    EXPECT_EQ(MessageFor(table, TOutcome::FileCreated, 0, detail).text, Ref(msgFileCreated, 0) + "\n/tmp/file.md5");
}

// Only 0 and 1 are languages. LanguageOrEnglish maps 1 to German and each other tested index to
// English.
TEST(LanguageTest, OnlyZeroAndOneAreLanguages)
{
    for (const int index : {-1, 2, 100})
        EXPECT_FALSE(IsLanguage(index)) << index;
    EXPECT_TRUE(IsLanguage(0));
    EXPECT_TRUE(IsLanguage(1));
    EXPECT_EQ(LanguageOrEnglish(1), TLanguage::German);
    EXPECT_EQ(LanguageOrEnglish(-1), TLanguage::English);
    EXPECT_EQ(LanguageOrEnglish(2), TLanguage::English);
}

} // namespace
