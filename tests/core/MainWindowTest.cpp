// The main window's whole workflow, driven through a recording view with no
// window at all: start-up with each kind of settings file, the ways a file
// comes in, copy, insert, save, compare, the language switch, close, and the
// failures. The window layers only show what these handlers decide.
#include "ChecksumFile.h"
#include "FileSizeText.h"
#include "MainWindow.h"
#include "Md5.h"
#include "RecordingMainView.h"
#include "ReferenceTexts.h"
#include "ShortenPath.h"
#include "TempFolder.h"
#include "WindowRules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
// Looks up a control text by key and language. A missing key fails the test and yields an empty
// string, so the comparison that follows fails too instead of dereferencing null.
std::string Reference(const std::string& key, TLanguage language)
{
    const char* text = ReferenceText(key, LanguageIndex(language));
    EXPECT_NE(text, nullptr) << "no reference text " << key;
    return text ? text : "";
}

std::string ReadAll(const std::string& path)
{
#ifdef _WIN32
    return ReadAnsiFile(path);
#else
    // Binary mode keeps line ends exactly as written, which the save and close tests compare byte
    // for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
#endif
}

// Each byte goes through unsigned char because std::tolower accepts only values an unsigned char
// can hold, or EOF.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Each test gets its own temporary folder, a recording view and a window bound to that view.
// Members are built in declaration order, so the view exists before the window takes it and is
// destroyed after it.
class WorkflowTest : public ::testing::Test
{
protected:
    // AppDir and CurrentFile live outside the fixture. Pointing both at the temporary folder puts
    // the settings file, the manual and the first dialog folder there.
    void SetUp() override
    {
        // An empty name gives the folder's own path in the form file names are appended to, as
        // AppDir + ManualFileName relies on below.
        AppDir = folder.file("");
        CurrentFile = AppDir;
        // The view keeps a back pointer to the window; it can only be set after construction
        // because the window is built from the view.
        view.window = &window;
    }

    // Start-up as the program runs it.
    void Start() { window.FormCreate(); }

    // Queues the dialog's next answer and clicks Open, so the window takes path as if it had been
    // picked in the dialog.
    void Choose(const std::string& path)
    {
        view.nextChoice = {TFileChoice::Kind::Chosen, path};
        window.cmd_OPENClick();
    }

    // Fails the test unless exactly one box was shown, then returns the most recent one.
    const TRecordedMessage& OnlyMessage() const
    {
        EXPECT_EQ(view.messages.size(), 1u);
        return view.messages.back();
    }

    // Text and caption both come from reference rows in the same language, so one call checks a
    // whole box.
    void ExpectMessage(TReferenceRow textRow, TReferenceRow captionRow, unsigned flags,
                       TLanguage language = TLanguage::English) const
    {
        const TRecordedMessage& shown = OnlyMessage();
        EXPECT_EQ(shown.message.text, ReferenceMessage(textRow, LanguageIndex(language)));
        EXPECT_EQ(shown.message.caption, ReferenceMessage(captionRow, LanguageIndex(language)));
        EXPECT_EQ(shown.message.flags, flags);
    }

    // Lower mirrors the rule that the field shows the digest in lower case. The processing panel
    // must be hidden again once the computation is over.
    void ExpectChecksumShown(const std::string& content)
    {
        EXPECT_EQ(view["txt_MD5"].text, Lower(MD5DigestToStr(MD5String(content))));
        EXPECT_TRUE(view["cmd_COPY"].enabled);
        EXPECT_TRUE(view["cmd_SAVE"].enabled);
        EXPECT_TRUE(view["cmd_REFRESH"].enabled);
        EXPECT_FALSE(view["pan_PROCESSING"].visible);
    }

    // Refresh is not checked here, because after a failure that follows a success it stays
    // enabled.
    void ExpectNoChecksum()
    {
        EXPECT_EQ(view["txt_MD5"].text, "");
        EXPECT_FALSE(view["cmd_COPY"].enabled);
        EXPECT_FALSE(view["cmd_SAVE"].enabled);
        EXPECT_FALSE(view["pan_PROCESSING"].visible);
    }

    TempFolder folder{"quarvel-mainwindow-"};
    RecordingMainView view;
    TMainWindow window{view};
};

// ---------------------------------------------------------------------------
// Start-up

struct StartCase
{
    const char* name;
    const char* ini; // nullptr: no settings file
    // The window position expected after start-up.
    TFormPoint position;
    bool stayOnTop;
    // The expected selection of cbo_LANG; -1 means nothing is selected.
    int itemIndex;
    // The language the texts are expected in. It can be English while itemIndex is -1.
    TLanguage shown;
};

class WorkflowStartTest : public WorkflowTest, public ::testing::WithParamInterface<StartCase>
{
};

// Starts the window and checks its place, the stay-on-top mode in both the view and its checkbox,
// the language box, and one caption, hint and dialog title.
TEST_P(WorkflowStartTest, PlacesTheWindowAndSpeaksItsLanguage)
{
    const StartCase& c = GetParam();
    // nullptr leaves no file at all, unlike the Empty case, which writes a file with no content.
    if (c.ini)
        folder.write("qrvl.ini", c.ini);
    Start();
    EXPECT_EQ(view.position.x, c.position.x);
    EXPECT_EQ(view.position.y, c.position.y);
    EXPECT_EQ(view.stayOnTop, c.stayOnTop);
    EXPECT_EQ(view["cb_STAYONTOP"].checked, c.stayOnTop);
    EXPECT_EQ(view["cbo_LANG"].itemIndex, c.itemIndex);
    EXPECT_EQ(view["lbl_HASH1"].caption, Reference("lbl_HASH1.Caption", c.shown));
    EXPECT_EQ(view["cmd_OPEN"].hint, Reference("cmd_OPEN.Hint", c.shown));
    EXPECT_EQ(view.dialogTexts.title, Reference("OpenDialog1.Title", c.shown));
    EXPECT_EQ(window.ShownLanguage(), c.shown);
    // The keyboard starts in the checksum field, whatever was built first.
    EXPECT_EQ(view.focused, "txt_MD5");
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(view.exceptions.empty());
}

// The default place centres the 499 x 274 window on the 1024 x 768 screen.
INSTANTIATE_TEST_SUITE_P(
    Settings, WorkflowStartTest,
    ::testing::Values(
        StartCase{"NoFile", nullptr, {262, 247}, true, 0, TLanguage::English},
        StartCase{"Empty", "", {262, 247}, true, 0, TLanguage::English},
        StartCase{"German",
                  "[Settings]\r\nTop=10\r\nLeft=20\r\nStayOnTop=0\r\nLanguage=1\r\n",
                  {20, 10},
                  false,
                  1,
                  TLanguage::German},
        StartCase{"OtherSectionOnly", "[Other]\r\nTop=10\r\n", {262, 247}, true, 0, TLanguage::English},
        // No language selected: the texts stay English, and so do the boxes.
        StartCase{"UnknownLanguage", "[Settings]\r\nLanguage=7\r\n", {262, 247}, true, -1, TLanguage::English},
        StartCase{"OffScreen", "[Settings]\r\nTop=-5000\r\nLeft=9000\r\n", {9000, -5000}, true, 0, TLanguage::English}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// Language=7 selects nothing, yet a compare box still reads English.
TEST_F(WorkflowTest, UnknownLanguageStillGivesEnglishBoxes)
{
    folder.write("qrvl.ini", "[Settings]\nLanguage=7\n");
    Start();
    view["txt_COMPAREMD5"].text = "x";
    window.cmd_COMPAREClick();
    // "x" against the still empty checksum field differs, so the not-equal box appears.
    ExpectMessage(refHashNotEqual, refWarning, MsgIconWarning);
}

// ---------------------------------------------------------------------------
// A file comes in

struct SourceCase
{
    const char* name;
    TFileSource source;
    int pathWidth;
    const char* unit;
};

class WorkflowSourceTest : public WorkflowTest, public ::testing::WithParamInterface<SourceCase>
{
protected:
    // Delivers path through the source under test: the Open dialog or a drop.
    void Take(const std::string& path)
    {
        if (GetParam().source == TFileSource::Dialog)
            Choose(path);
        else
            window.WMDropFiles(path);
    }
};

// The long file name forces shortening, and the expected caption uses the width for this source.
TEST_P(WorkflowSourceTest, ShowsPathSizeAndChecksum)
{
    Start();
    const std::string content = "The quick brown fox";
    const std::string path = folder.write("a-file-with-a-long-enough-name-to-shorten.bin", content);
    Take(path);
    EXPECT_EQ(view["lbl_FILE"].caption, ShortenPath(path, GetParam().pathWidth));
    // The content is 19 bytes, so the size is FileSizeText of 19 with " Bytes" after a dialog or "
    // Byte" after a drop.
    EXPECT_EQ(view["lbl_FILESIZE2"].caption, FileSizeText(static_cast<std::int64_t>(content.size()), GetParam().unit));
    EXPECT_EQ(CurrentFile, path);
    ExpectChecksumShown(content);
    // A new file leaves the lamp neutral.
    EXPECT_EQ(view.frontLamp, "img_STAT0");
    EXPECT_TRUE(view.messages.empty());
    // The notice showed while the pump ran, long enough to be painted.
    EXPECT_GT(view.pumpTurns, 0);
    // Every pump turn happened while the notice was up.
    EXPECT_EQ(view.pumpTurnsWithNotice, view.pumpTurns);
}

TEST_P(WorkflowSourceTest, AMissingFileGivesTheFailedBoxAndNoChecksum)
{
    Start();
    Take(folder.file("missing.bin"));
    ExpectNoChecksum();
    ExpectMessage(refChecksumFailed, refError, MsgIconWarning);
}

// The folder's own path is taken as a file and fails the same way a missing file does.
TEST_P(WorkflowSourceTest, AFolderGivesTheFailedBox)
{
    Start();
    Take(folder.file(""));
    ExpectNoChecksum();
    ExpectMessage(refChecksumFailed, refError, MsgIconWarning);
}

// A failed second file clears the checksum the first file produced.
TEST_P(WorkflowSourceTest, AFailureAfterAChecksumTakesItAway)
{
    Start();
    Take(folder.write("a.bin", "abc"));
    Take(folder.file("gone.bin"));
    ExpectNoChecksum();
    // Nothing without a checksum can be saved.
    window.cmd_SAVEClick();
    // Still one box after the click, the one from the failure: the save neither writes nor
    // reports.
    EXPECT_EQ(view.messages.size(), 1u);
}

// The same widths and units the rules test expects, so the window follows those rules.
INSTANTIATE_TEST_SUITE_P(Sources, WorkflowSourceTest,
                         ::testing::Values(SourceCase{"Dialog", TFileSource::Dialog, 35, " Bytes"},
                                           SourceCase{"Drop", TFileSource::Drop, 32, " Byte"}),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST_F(WorkflowTest, TheDialogStartsInTheCurrentFilesFolder)
{
    Start();
    // An empty choice acts as a cancel, yet the click still records the folder the dialog opened
    // in.
    view.nextChoice = {};
    window.cmd_OPENClick();
    const std::string inner = folder.file("inner");
    std::filesystem::create_directory(folder.path() / "inner");
    Choose(inner + static_cast<char>(std::filesystem::path::preferred_separator) + "x.bin");
    window.cmd_OPENClick();
    // Three clicks record three folders: one before any file, one for Choose, and one after it.
    // x.bin is never written, yet the third dialog still opens in its folder.
    ASSERT_EQ(view.dialogFolders.size(), 3u);
    EXPECT_EQ(view.dialogFolders[0], AppDir);
    EXPECT_EQ(view.dialogFolders[2], inner + static_cast<char>(std::filesystem::path::preferred_separator));
}

TEST_F(WorkflowTest, ACancelledDialogChangesNothing)
{
    Start();
    const std::string path = folder.write("a.bin", "abc");
    Choose(path);
    view.nextChoice = {};
    window.cmd_OPENClick();
    EXPECT_EQ(CurrentFile, path);
    ExpectChecksumShown("abc");
    EXPECT_TRUE(view.messages.empty());
}

// A name the dialog refuses gives the failed box while the earlier file stays current.
TEST_F(WorkflowTest, ARefusedNameIsNeverOpened)
{
    Start();
    const std::string path = folder.write("a.bin", "abc");
    Choose(path);
    view.nextChoice = {TFileChoice::Kind::Refused, {}};
    window.cmd_OPENClick();
    EXPECT_EQ(CurrentFile, path);
    ExpectMessage(refChecksumFailed, refError, MsgIconWarning);
}

// An empty drop list does nothing at all, not even a pump turn.
TEST_F(WorkflowTest, AnEmptyDropIsIgnored)
{
    Start();
    window.WMDropFiles({});
    EXPECT_EQ(CurrentFile, AppDir);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.pumpTurns, 0);
}

// The new content differs from the old, so only a fresh read of the file can give the expected
// digest.
TEST_F(WorkflowTest, RefreshReadsTheFileAgain)
{
    Start();
    const std::string path = folder.write("a.bin", "before");
    Choose(path);
    folder.write("a.bin", "after, and longer");
    window.cmd_REFRESHClick();
    ExpectChecksumShown("after, and longer");
}

TEST_F(WorkflowTest, AComputationDuringThePumpRunsToItsEnd)
{
    Start();
    const std::string first = folder.write("first.bin", "first");
    const std::string second = folder.write("second.bin", "second");
    bool nested = false;
    // Runs on each pump turn. The first turn drops a second file into the running computation, and
    // the flag keeps the nested drop from dropping yet again.
    view.onProcessMessages = [&] {
        if (nested)
            return;
        nested = true;
        window.WMDropFiles(second);
    };
    Choose(first);
    // The interrupted computation goes on with the file named last: the
    // checksum shown is always that of the file shown.
    ExpectChecksumShown("second");
    EXPECT_EQ(CurrentFile, second);
    // The caption uses the drop width because the last file came in by drop.
    EXPECT_EQ(view["lbl_FILE"].caption, ShortenPath(second, ShownPathWidth(TFileSource::Drop)));
}

// ---------------------------------------------------------------------------
// Copy, insert, compare

TEST_F(WorkflowTest, CopyAndInsertGoThroughTheClipboard)
{
    Start();
    Choose(folder.write("a.bin", "abc"));
    window.cmd_COPYClick();
    // Copy puts the shown checksum on the clipboard.
    EXPECT_EQ(view.clipboard, view["txt_MD5"].text);
    // This is 41 characters (32 plus "-and-more"), so the cut to 32 by Insert is visible.
    view.clipboard = "0123456789abcdef0123456789abcdef-and-more";
    window.cmd_INSERTClick();
    // The field takes 32 characters.
    EXPECT_EQ(view["txt_COMPAREMD5"].text, "0123456789abcdef0123456789abcdef");
}

struct CompareCase
{
    const char* name;
    const char* wanted; // nullptr: the shown checksum in upper case
    bool equal;
};

class WorkflowCompareTest : public WorkflowTest, public ::testing::WithParamInterface<CompareCase>
{
};

TEST_P(WorkflowCompareTest, LampAndBoxTellTheOutcome)
{
    Start();
    Choose(folder.write("a.bin", "abc"));
    const std::string shown = view["txt_MD5"].text;
    // Without a wanted text, the shown checksum is upper-cased, so Same also proves that case is
    // ignored.
    std::string wanted = GetParam().wanted ? GetParam().wanted : shown;
    if (!GetParam().wanted)
        for (char& c : wanted)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    view.SetFieldText("txt_COMPAREMD5", wanted);
    window.cmd_COMPAREClick();
    EXPECT_EQ(view.frontLamp, GetParam().equal ? "img_STAT1" : "img_STAT2");
    EXPECT_EQ(window.Lamp(), GetParam().equal ? TLamp::Equal : TLamp::NotEqual);
    if (GetParam().equal)
        ExpectMessage(refHashEqual, refInformation, MsgIconInformation);
    else
        ExpectMessage(refHashNotEqual, refWarning, MsgIconWarning);
    // Each lamp image carries the description of the current state, not of its own picture:
    // img_STAT0 says equal or not equal here, and img_STAT1 says neutral below.
    EXPECT_EQ(view["img_STAT0"].accessibleDescription, GetParam().equal ? "equal" : "not equal");
    // Any change of a field puts the lamp back.
    view.SetFieldText("txt_COMPAREMD5", "changed");
    EXPECT_EQ(view.frontLamp, "img_STAT0");
    EXPECT_EQ(view["img_STAT1"].accessibleDescription, "neutral");
}

// Empty differs because the shown side holds a digest by now.
INSTANTIATE_TEST_SUITE_P(Comparisons, WorkflowCompareTest,
                         ::testing::Values(CompareCase{"Same", nullptr, true},
                                           CompareCase{"OtherDigits", "0123456789abcdef0123456789abcdef", false},
                                           // Nothing is trimmed: a blank makes them differ.
                                           CompareCase{"Blank", " ", false}, CompareCase{"Empty", "", false}),
                         [](const ::testing::TestParamInfo<CompareCase>& info) {
                             return std::string(info.param.name);
                         });

// Typing after a compare restores the neutral lamp and leaves every button's enabled state as it
// was.
TEST_F(WorkflowTest, TypingInTheCompareFieldPutsTheLampBackAndNoButtonChanges)
{
    Start();
    Choose(folder.write("a.bin", "abc"));
    view.SetFieldText("txt_COMPAREMD5", "x");
    window.cmd_COMPAREClick();
    // The button states are recorded after the compare, so only the typing could change them.
    std::map<std::string, bool> before;
    for (const char* button : {"cmd_OPEN", "cmd_REFRESH", "cmd_SAVE", "cmd_COPY", "cmd_COMPARE", "cmd_INSERT"})
        before[button] = view[button].enabled;
    view.SetFieldText("txt_COMPAREMD5", "xy");
    EXPECT_EQ(view.frontLamp, "img_STAT0");
    for (const auto& [button, enabled] : before)
        EXPECT_EQ(view[button].enabled, enabled) << button;
}

// With no file the checksum field is empty, and the empty compare field matches it, so the equal
// box appears.
TEST_F(WorkflowTest, ComparingWithoutAFileComparesTheEmptyField)
{
    Start();
    window.cmd_COMPAREClick();
    ExpectMessage(refHashEqual, refInformation, MsgIconInformation);
}

// ---------------------------------------------------------------------------
// Save

TEST_F(WorkflowTest, SaveAppendsOneLineAndSaysWhere)
{
    Start();
    const std::string path = folder.write("setup.exe", "abc");
    Choose(path);
    window.cmd_SAVEClick();
    // The second save appends another identical line rather than rewriting the file.
    window.cmd_SAVEClick();
    const std::string target = ChecksumFileName(path);
    // The expected lines end in CR LF on every platform, unlike the settings file in the close
    // test.
    const std::string line = ChecksumFileLine(view["txt_MD5"].text, path) + "\r\n";
    EXPECT_EQ(ReadAll(target), line + line);
    ASSERT_EQ(view.messages.size(), 2u);
    EXPECT_EQ(view.messages[0].message.text, ReferenceMessage(refFileCreated, 0));
    EXPECT_EQ(view.messages[0].message.caption, ReferenceMessage(refFinished, 0));
    // The detail is a newline followed by the target shortened to SavedPathWidth; only the first
    // box is checked in full.
    EXPECT_EQ(view.messages[0].detail, "\n" + ShortenPath(target, SavedPathWidth));
}

TEST_F(WorkflowTest, ASaveThatCannotBeWrittenSaysSo)
{
    Start();
    const std::string path = folder.write("setup.exe", "abc");
    Choose(path);
    // A folder where the checksum file would go.
    std::filesystem::create_directory(ChecksumFileName(path));
    // A folder at the target makes the write fail, so the not-created box appears.
    window.cmd_SAVEClick();
    ExpectMessage(refFileNotCreated, refError, MsgIconWarning);
}

TEST_F(WorkflowTest, ASaveIntoTheHashedFileItselfWritesNothing)
{
    Start();
    // The checksum file of list.md5 is list.md5.
    const std::string list = folder.write("list.md5", "0123456789abcdef0123456789abcdef  other.iso\r\n");
    const std::string before = ReadAll(list);
    Choose(list);
    // The window refuses to write into the file it hashed, gives the not-created box, and leaves
    // the bytes as they were.
    window.cmd_SAVEClick();
    ExpectMessage(refFileNotCreated, refError, MsgIconWarning);
    EXPECT_EQ(ReadAll(list), before);
}

// ---------------------------------------------------------------------------
// Language

class WorkflowLanguageTest : public WorkflowTest, public ::testing::WithParamInterface<TLanguage>
{
};

// Switches the language through the combo box, then walks the whole reference table. The key
// before the dot names the control and the part after it names the property; for example,
// cmd_OPEN.Hint is the hint of cmd_OPEN.
TEST_P(WorkflowLanguageTest, EveryTextFollowsTheBox)
{
    const TLanguage language = GetParam();
    Start();
    view.SetComboItemIndex("cbo_LANG", LanguageIndex(language));
    window.cbo_LANGClick();
    for (const TReferenceText& text : ReferenceTexts) {
        const std::string key = text.key;
        // A key without a dot gives npos, so control is the whole key; npos + 1 wraps to 0, which
        // makes property the whole key as well, and it lands in the filter branch.
        const std::string control = key.substr(0, key.find('.'));
        const std::string property = key.substr(key.find('.') + 1);
        const std::string expected = language == TLanguage::German ? text.german : text.english;
        // Title goes to the dialog's title, and every property other than Caption, Hint and Title
        // is taken as the dialog's filter.
        if (property == "Caption")
            EXPECT_EQ(view[control].caption, expected) << key;
        else if (property == "Hint")
            EXPECT_EQ(view[control].hint, expected) << key;
        else if (property == "Title")
            EXPECT_EQ(view.dialogTexts.title, expected);
        else
            EXPECT_EQ(view.dialogTexts.filter, expected);
    }
    // A button that shows a glyph or an arrow is named by its hint.
    EXPECT_EQ(view["cmd_COPY"].accessibleName, Reference("cmd_COPY.Hint", language));
    EXPECT_EQ(view["cmd_COMPARE"].accessibleName, Reference("cmd_COMPARE.Hint", language));
    EXPECT_EQ(view["lbl_HASH1"].accessibleName, Reference("lbl_HASH1.Caption", language));
    // The lamp is neutral after the switch, and neutral reads the same in both languages.
    EXPECT_EQ(view["img_STAT0"].accessibleDescription, "neutral");

    // Boxes speak the language the box shows at that moment.
    view.SetFieldText("txt_COMPAREMD5", "x");
    window.cmd_COMPAREClick();
    ExpectMessage(refHashNotEqual, refWarning, MsgIconWarning, language);
    // The lamp description follows the selected language too.
    EXPECT_EQ(view["img_STAT2"].accessibleDescription, language == TLanguage::German ? "nicht identisch" : "not equal");
}

INSTANTIATE_TEST_SUITE_P(Languages, WorkflowLanguageTest, ::testing::Values(TLanguage::English, TLanguage::German),
                         [](const ::testing::TestParamInfo<TLanguage>& info) {
                             return info.param == TLanguage::German ? std::string("German") : std::string("English");
                         });

// Selecting nothing (-1) after German keeps the German texts instead of falling back to English.
TEST_F(WorkflowTest, NoLanguageSelectedKeepsTheTextsShown)
{
    Start();
    view.SetComboItemIndex("cbo_LANG", 1);
    window.cbo_LANGClick();
    view.SetComboItemIndex("cbo_LANG", -1);
    window.cbo_LANGClick();
    EXPECT_EQ(view["lbl_HASH1"].caption, Reference("lbl_HASH1.Caption", TLanguage::German));
}

// ---------------------------------------------------------------------------
// Close

TEST_F(WorkflowTest, CloseWritesPlaceModeAndLanguage)
{
    Start();
    // Set directly, as if the window had been moved to left 31, top 42.
    view.position = {31, 42};
    view.SetCheckBoxChecked("cb_STAYONTOP", false);
    view.SetComboItemIndex("cbo_LANG", 1);
    window.cmd_EXITClick();
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(view.exceptions.empty());
    // A new file has the system's own line ends.
#ifdef _WIN32
    const std::string nl = "\r\n";
#else
    const std::string nl = "\n";
#endif
    // Top comes before Left, each key on its own line, and the mode is written as 0.
    EXPECT_EQ(ReadAll(folder.file("qrvl.ini")),
              "[Settings]" + nl + "Top=42" + nl + "Left=31" + nl + "StayOnTop=0" + nl + "Language=1" + nl);

    // The next start comes back there.
    RecordingMainView next;
    // A fresh view and window in the same folder read the file just written, with the back pointer
    // set before FormCreate as in SetUp.
    TMainWindow again(next);
    next.window = &again;
    again.FormCreate();
    EXPECT_EQ(next.position.x, 31);
    EXPECT_EQ(next.position.y, 42);
    EXPECT_FALSE(next.stayOnTop);
    EXPECT_EQ(next["cbo_LANG"].itemIndex, 1);
}

TEST_F(WorkflowTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses)
{
    Start();
    // A folder where the settings file would go: unwritable even for root.
    std::filesystem::create_directory(folder.path() / "qrvl.ini");
    // A folder named qrvl.ini blocks the write. The failure is recorded as one exception, and the
    // window still closes exactly once.
    window.img_W_CLOSE_ONClick();
    EXPECT_EQ(view.closes, 1);
    ASSERT_EQ(view.exceptions.size(), 1u);
    // The exception text is German even though the window started in English.
    EXPECT_NE(view.exceptions[0].find("kann nicht geschrieben werden"), std::string::npos) << view.exceptions[0];
}

// ---------------------------------------------------------------------------
// Title bar, info window, manual

TEST_F(WorkflowTest, TitleBarPicturesLightUnderThePointer)
{
    Start();
    // Moving onto an OFF picture hides it so the lit one shows; moving onto the bar shows both OFF
    // pictures again.
    window.img_W_CLOSE_OFFMouseMove();
    window.img_W_MIN_OFFMouseMove();
    EXPECT_FALSE(view["img_W_CLOSE_OFF"].visible);
    EXPECT_FALSE(view["img_W_MIN_OFF"].visible);
    window.img_W_BARMouseMove();
    EXPECT_TRUE(view["img_W_CLOSE_OFF"].visible);
    EXPECT_TRUE(view["img_W_MIN_OFF"].visible);
    window.img_W_MIN_OFFMouseMove();
    // Moving onto pan_TOP also brings the minimize OFF picture back.
    window.pan_TOPMouseMove();
    EXPECT_TRUE(view["img_W_MIN_OFF"].visible);
    window.img_W_MIN_OFFMouseMove();
    // A click on the lit picture minimizes the window and shows the OFF picture again.
    window.img_W_MIN_ONClick();
    EXPECT_EQ(view.minimizes, 1);
    EXPECT_TRUE(view["img_W_MIN_OFF"].visible);
}

// Only a left press starts a window move; right and middle presses leave pointerMoves at zero.
TEST_F(WorkflowTest, OnlyTheLeftButtonMovesTheWindow)
{
    Start();
    window.img_W_BARMouseDown(TMouseButton::Right);
    window.lbl_TITLEMouseDown(TMouseButton::Middle);
    EXPECT_EQ(view.pointerMoves, 0);
    window.img_W_BARMouseDown(TMouseButton::Left);
    window.lbl_TITLEMouseDown(TMouseButton::Left);
    EXPECT_EQ(view.pointerMoves, 2);
}

TEST_F(WorkflowTest, AboutShowsTheInfoWindow)
{
    Start();
    window.cmd_ABOUTClick();
    EXPECT_EQ(view.infoWindows, 1);
}

TEST_F(WorkflowTest, TheManualBesideTheProgramIsOpened)
{
    Start();
    window.cmd_HELPClick();
    ASSERT_EQ(view.documents.size(), 1u);
    // The manual is looked up beside the program, in AppDir.
    EXPECT_EQ(view.documents[0], AppDir + ManualFileName);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(WorkflowTest, AManualThatCannotBeOpenedIsReportedInGerman)
{
    Start();
    // false makes the desktop refuse the document at once.
    view.documentTaken = false;
    window.cmd_HELPClick();
    const TMessage expected = FixedMessage(TOutcome::ManualMissing);
    EXPECT_EQ(OnlyMessage().message, expected);

    // The desktop may say so only later: the same box then.
    view.messages.clear();
    // true accepts the document but leaves a laterFailure callback, which the test fires by hand.
    view.documentTaken = true;
    window.cmd_HELPClick();
    // ASSERT rather than EXPECT, because calling an empty std::function throws
    // std::bad_function_call.
    ASSERT_TRUE(view.laterFailure);
    view.laterFailure();
    EXPECT_EQ(OnlyMessage().message, expected);
}

} // namespace
