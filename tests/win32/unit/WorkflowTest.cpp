// The checksum workflow through the handlers: open, checksum, copy, insert,
// compare with the lamp and the box, save; enabled states on the way.
#include "MainWindowFixture.h"
#include "ReferenceTexts.h"
#include "Ansi.h"

#include "ChecksumFile.h"
#include "MainRules.h"
#include "ShortenPath.h"
#include "TFlatButton.h"
#include "TFlatComboBox.h"
#include "TFlatCheckBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"

namespace
{
const char* const AbcDigest = "900150983cd24fb0d6963f7d28e17f72"; // MD5 of "abc"

// Reads the enabled states and the notice's visibility into a TChecksumButtons, so they can be
// compared with the expected states built by InitialChecksumButtons, AtDigestStart and
// AfterDigest.
TChecksumButtons ButtonsOf(const Tfrm_MAIN& main)
{
    TChecksumButtons b;
    b.refresh = main.cmd_REFRESH->Enabled();
    b.save = main.cmd_SAVE->Enabled();
    b.copy = main.cmd_COPY->Enabled();
    b.compare = main.cmd_COMPARE->Enabled();
    b.insert = main.cmd_INSERT->Enabled();
    b.processing = main.pan_PROCESSING->Visible();
    return b;
}
} // namespace

class WorkflowTest : public MainWindowFixture
{
protected:
    // Writes a 3-byte file, queues its path as the next answer of the file dialog, and runs the
    // open handler on it.
    std::string OpenAbc()
    {
        const std::string path = WriteFile("abc.txt", "abc");
        FileDialog::SetNextFileName(path);
        form->cmd_OPENClick();
        return path;
    }
};

TEST_F(WorkflowTest, OpenShowsFileSizeAndLowerCaseChecksum)
{
    Tfrm_MAIN& main = Open();
    EXPECT_EQ(ButtonsOf(main), InitialChecksumButtons());
    const std::string path = OpenAbc();
    EXPECT_EQ(main.txt_MD5->Text(), AbcDigest);
    // The label shows the path shortened to 35 characters.
    EXPECT_EQ(main.lbl_FILE->Caption(), ShortenPath(path, 35));
    EXPECT_EQ(main.lbl_FILESIZE2->Caption(), "3 Bytes");
    EXPECT_EQ(CurrentFile, path);
    // Expected: the initial states, then the change made at the start of a checksum, then the
    // change made after it.
    EXPECT_EQ(ButtonsOf(main), AfterDigest(AtDigestStart(InitialChecksumButtons())));
    EXPECT_TRUE(boxes.empty());
    // The dialog opens in the folder of the current file.
    EXPECT_EQ(FileDialog::LastCall().initialDir, AppDir);
}

TEST_F(WorkflowTest, CancelledDialogChangesNothing)
{
    Tfrm_MAIN& main = Open();
    // nullopt stands for a cancelled dialog.
    FileDialog::SetNextFileName(std::nullopt);
    main.cmd_OPENClick();
    EXPECT_EQ(main.txt_MD5->Text(), "");
    EXPECT_EQ(ButtonsOf(main), InitialChecksumButtons());
    // CurrentFile still holds the folder the fixture set.
    EXPECT_EQ(CurrentFile, AppDir);
}

TEST_F(WorkflowTest, FailedChecksumHidesTheNoticeAndKeepsCopyAndSaveOff)
{
    Tfrm_MAIN& main = Open();
    // A good file comes first, so copy and save were on before the failing open.
    OpenAbc();
    FileDialog::SetNextFileName(folder.file("missing.bin"));
    main.cmd_OPENClick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, std::string(ReferenceMessage(refChecksumFailed, 0)));
    EXPECT_EQ(boxes[0].caption, "Error");
    // 0x30 is MB_ICONEXCLAMATION.
    EXPECT_EQ(boxes[0].flags, 0x30u);
    EXPECT_EQ(main.txt_MD5->Text(), "");
    EXPECT_FALSE(main.pan_PROCESSING->Visible());
    EXPECT_FALSE(main.cmd_COPY->Enabled());
    EXPECT_FALSE(main.cmd_SAVE->Enabled());
    // The size label falls back to "-".
    EXPECT_EQ(main.lbl_FILESIZE2->Caption(), "-");
}

// One comparison case: the language, the text typed in, the lamp expected in front, and the
// reference rows of the box's text and caption with its icon flags.
struct CompareCase
{
    const char* name;
    int language;
    const char* typed;
    const char* lamp;
    TReferenceRow text;
    TReferenceRow caption;
    unsigned flags;

    friend void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }
};

class CompareTest : public WorkflowTest, public ::testing::WithParamInterface<CompareCase>
{
};

TEST_P(CompareTest, LampAndBoxInTheLanguageShown)
{
    const CompareCase& c = GetParam();
    Tfrm_MAIN& main = Open();
    OpenAbc();
    main.cbo_LANG->Choose(c.language);
    main.txt_COMPAREMD5->SetText(c.typed);
    // img_STAT0 is the neutral lamp, in front before any comparison.
    EXPECT_EQ(FrontLamp(main), "img_STAT0");
    main.cmd_COMPAREClick();
    EXPECT_EQ(FrontLamp(main), c.lamp);
    ASSERT_EQ(boxes.size(), 1u);
    // The reference texts are stored in UTF-8, while the box receives ANSI text, so the expected
    // text is converted the same way.
    EXPECT_EQ(boxes[0].text, Utf8ToAnsi(ReferenceMessage(c.text, c.language)));
    EXPECT_EQ(boxes[0].caption, Utf8ToAnsi(ReferenceMessage(c.caption, c.language)));
    EXPECT_EQ(boxes[0].flags, c.flags);
    // Any change of a field puts the neutral lamp back.
    main.txt_COMPAREMD5->SetText("x");
    EXPECT_EQ(FrontLamp(main), "img_STAT0");
}

// An upper-case digest still matches the lower-case one. A leading blank with one digit fewer
// makes them differ, so the input is not trimmed. 0x40 is MB_ICONINFORMATION.
INSTANTIATE_TEST_SUITE_P(
    Languages, CompareTest,
    ::testing::Values(CompareCase{"EnglishEqualUpperCase", 0, "900150983CD24FB0D6963F7D28E17F72", "img_STAT1",
                                  refHashEqual, refInformation, 0x40},
                      CompareCase{"EnglishNotEqual", 0, "900150983cd24fb0d6963f7d28e17f73", "img_STAT2",
                                  refHashNotEqual, refWarning, 0x30},
                      CompareCase{"EnglishBlankMakesThemDiffer", 0, " 900150983cd24fb0d6963f7d28e17f7", "img_STAT2",
                                  refHashNotEqual, refWarning, 0x30},
                      CompareCase{"GermanEqual", 1, "900150983cd24fb0d6963f7d28e17f72", "img_STAT1", refHashEqual,
                                  refInformation, 0x40},
                      CompareCase{"GermanNotEqual", 1, "0", "img_STAT2", refHashNotEqual, refWarning, 0x30}),
    [](const ::testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

TEST_F(WorkflowTest, CopyThenInsertGoesThroughTheClipboard)
{
    Tfrm_MAIN& main = Open();
    OpenAbc();
    // Copy puts the digest on the clipboard, and Insert replaces the field's other text with it.
    main.cmd_COPYClick();
    main.txt_COMPAREMD5->SetText("something else");
    main.cmd_INSERTClick();
    EXPECT_EQ(main.txt_COMPAREMD5->Text(), AbcDigest);
}

TEST_F(WorkflowTest, InsertCutsAtThirtyTwoCharacters)
{
    Tfrm_MAIN& main = Open();
    // Set by the program, the field holds more than a user could type.
    main.txt_COMPAREMD5->SetText(std::string(40, 'b'));
    main.txt_COMPAREMD5->SelectAll();
    main.txt_COMPAREMD5->CopyToClipboard();
    // The 40 characters on the clipboard are pasted as their first 32.
    main.cmd_INSERTClick();
    EXPECT_EQ(main.txt_COMPAREMD5->Text(), std::string(32, 'b'));
}

TEST_F(WorkflowTest, SaveAppendsOneLineAndReports)
{
    Tfrm_MAIN& main = Open();
    const std::string path = OpenAbc();
    // A second save appends another line instead of replacing the file.
    main.cmd_SAVEClick();
    main.cmd_SAVEClick();
    const std::string target = ChecksumFileName(path);
    // Each line is the digest, two spaces, the file's bare name and CRLF.
    const std::string line = std::string(AbcDigest) + "  abc.txt\r\n";
    EXPECT_EQ(ReadFile(target), line + line);
    ASSERT_EQ(boxes.size(), 2u);
    // The report is the reference text, a newline, and the target path shortened to 50 characters.
    EXPECT_EQ(boxes[0].text, std::string(ReferenceMessage(refFileCreated, 0)) + "\n" + ShortenPath(target, 50));
    EXPECT_EQ(boxes[0].caption, "Finished");
    EXPECT_EQ(boxes[0].flags, 0x40u);
}

TEST_F(WorkflowTest, SaveThatCannotWriteReportsInGerman)
{
    Tfrm_MAIN& main = Open();
    const std::string path = OpenAbc();
    // A folder where the checksum file should be.
    CreateDirectoryA(ChecksumFileName(path).c_str(), nullptr);
    // German is chosen only after the open, so only the save's report is in German.
    main.cbo_LANG->Choose(1);
    main.cmd_SAVEClick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Die Datei konnte nicht angelegt werden!");
    EXPECT_EQ(boxes[0].caption, "Fehler");
    EXPECT_EQ(boxes[0].flags, 0x30u);
}

TEST_F(WorkflowTest, LanguageSwitchChangesCaptionsHintsAndDialogTexts)
{
    Tfrm_MAIN& main = Open();
    main.cbo_LANG->Choose(1);
    EXPECT_EQ(main.lbl_LANG->Caption(), "Sprache");
    // The literal is split after each hex escape. Otherwise the following letter, which is also a
    // hex digit, would be read as part of the escape.
    EXPECT_EQ(main.lbl_FILESIZE->Caption(),
              "Gr\xF6\xDF"
              "e:");
    EXPECT_EQ(main.cmd_COMPARE->Caption(), "Vergleichen");
    EXPECT_EQ(main.ToolTips().Text(main.img_W_CLOSE_ON->Handle()),
              "Schlie\xDF"
              "en");
    // The exit button's hint also becomes its window text.
    EXPECT_EQ(TextOf(main.cmd_EXIT->Handle()), "Programm beenden");
    // Even a cancelled dialog records its title and filter, so the German dialog texts can be
    // checked.
    FileDialog::SetNextFileName(std::nullopt);
    main.cmd_OPENClick();
    EXPECT_EQ(FileDialog::LastCall().title, "Datei laden");
    EXPECT_EQ(FileDialog::LastCall().filter, "Alle Dateien (*.*)|*.*");
    main.cbo_LANG->Choose(0);
    EXPECT_EQ(main.lbl_LANG->Caption(), "Language");
}

TEST_F(WorkflowTest, TheNoticeShowsWhileTheWaitingMessagesAreHandled)
{
    Tfrm_MAIN& main = Open();
    // A message that arrives during the 20 ms pump sees the notice shown
    // and copy and save disabled.
    bool seen = false;
    bool noticeShown = false;
    bool copyEnabled = true;
    // Records the state at the moment this mouse message is handled in the middle of the refresh.
    main.img_W_BAR->OnMouseMove = [&] {
        seen = true;
        noticeShown = main.pan_PROCESSING->Visible();
        copyEnabled = main.cmd_COPY->Enabled();
    };
    OpenAbc();
    // Posted before the refresh, so it waits in the queue until the refresh handler pumps waiting
    // messages.
    PostMessageA(main.img_W_BAR->Handle(), WM_MOUSEMOVE, 0, 0);
    main.cmd_REFRESHClick();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(noticeShown);
    EXPECT_FALSE(copyEnabled);
    // Once the refresh has ended, the notice is hidden again and the digest is back.
    EXPECT_FALSE(main.pan_PROCESSING->Visible());
    EXPECT_EQ(main.txt_MD5->Text(), AbcDigest);
}

TEST_F(WorkflowTest, TabGoesThroughTheFieldsTheListAndTheCheckBox)
{
    Tfrm_MAIN& main = Open();
    ShowWindow(main.Handle(), SW_SHOW);
    SetForegroundWindow(main.Handle());
    SetFocus(main.txt_MD5->EditHandle());
    const std::vector<HWND> order{main.txt_COMPAREMD5->EditHandle(), main.cbo_LANG->Handle(),
                                  main.cb_STAYONTOP->Handle(), main.txt_MD5->EditHandle()};
    for (HWND expected : order) {
        // KeyPreview(VK_TAB) reports the key as handled and moves the focus. The fourth Tab wraps
        // round to the first field.
        EXPECT_TRUE(main.KeyPreview(VK_TAB));
        EXPECT_EQ(GetFocus(), expected);
    }
    // Escape is not handled by KeyPreview here, so it reports false.
    EXPECT_FALSE(main.KeyPreview(VK_ESCAPE));
}
