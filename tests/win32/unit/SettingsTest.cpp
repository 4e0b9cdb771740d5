// qrvl.ini beside the program: read at start, written at every close.
#include "MainWindowFixture.h"
#include "ReferenceTexts.h"

#include "IniFile.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TLabel.h"

class SettingsTest : public MainWindowFixture
{
protected:
    // The settings file inside AppDir, which the fixture points at the test's own temporary
    // folder.
    std::string Ini() { return AppDir + "qrvl.ini"; }
};

TEST_F(SettingsTest, FirstStartCentresOnTopInEnglish)
{
    Tfrm_MAIN& main = Open();
    const POINT at = main.Position();
    // With no ini file the 499 × 274 window is centred. Example: on a 1920-pixel-wide screen, x =
    // (1920 - 499) / 2 = 710 after integer division.
    EXPECT_EQ(at.x, (GetSystemMetrics(SM_CXSCREEN) - 499) / 2);
    EXPECT_EQ(at.y, (GetSystemMetrics(SM_CYSCREEN) - 274) / 2);
    EXPECT_TRUE(main.StayOnTop());
    EXPECT_TRUE(main.cb_STAYONTOP->Checked());
    EXPECT_EQ(main.lbl_LANG->Caption(), "Language");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingsTest, StoredSettingsAreTakenAtStart)
{
    // The file is written before Open, so FormCreate reads these values at start-up.
    WriteFile("qrvl.ini", "[Settings]\r\nTop=40\r\nLeft=30\r\nStayOnTop=0\r\nLanguage=1\r\n");
    Tfrm_MAIN& main = Open();
    const POINT at = main.Position();
    EXPECT_EQ(at.x, 30);
    EXPECT_EQ(at.y, 40);
    EXPECT_FALSE(main.StayOnTop());
    EXPECT_FALSE(main.cb_STAYONTOP->Checked());
    EXPECT_EQ(main.cbo_LANG->ItemIndex(), 1);
    EXPECT_EQ(main.lbl_LANG->Caption(), "Sprache");
    // Still registered for dropped files.
    EXPECT_TRUE(GetWindowLongA(main.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

TEST_F(SettingsTest, UnknownLanguageSelectsNoneAndBoxesSpeakEnglish)
{
    // 7 is no index of the two languages, so the box shows no choice and the texts fall back to
    // English (language 0).
    WriteFile("qrvl.ini", "[Settings]\r\nLanguage=7\r\n");
    Tfrm_MAIN& main = Open();
    EXPECT_EQ(main.cbo_LANG->ItemIndex(), -1);
    EXPECT_EQ(main.lbl_LANG->Caption(), "Language");
    // With both fields empty the comparison reports them equal, in English.
    main.cmd_COMPAREClick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, ReferenceMessage(refHashEqual, 0));
}

TEST_F(SettingsTest, CloseWritesPositionModeAndLanguage)
{
    Tfrm_MAIN& main = Open();
    main.SetPosition(123, 77);
    main.cb_STAYONTOP->SetChecked(false);
    main.cbo_LANG->Choose(1);
    main.Close();
    // Close destroys the window as well as writing the file.
    EXPECT_FALSE(IsWindow(main.Handle()));
    TIniFile ini(Ini());
    EXPECT_EQ(ini.ReadInteger("Settings", "Left", -1), 123);
    EXPECT_EQ(ini.ReadInteger("Settings", "Top", -1), 77);
    EXPECT_FALSE(ini.ReadBool("Settings", "StayOnTop", true));
    EXPECT_EQ(ini.ReadInteger("Settings", "Language", -1), 1);
    // The window ends the message loop as it goes.
    MSG msg;
    // The WM_QUIT that the close posted is taken here, so the fixture's teardown finds it gone.
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(SettingsTest, CloseFromTheTaskbarWritesTheSettingsToo)
{
    Tfrm_MAIN& main = Open();
    // The same path as a close from the taskbar or the system menu, which does not go through the
    // form's own Close button.
    SendMessageA(main.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(main.Handle()));
    EXPECT_FALSE(ReadFile(Ini()).empty());
}

TEST_F(SettingsTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses)
{
    Tfrm_MAIN& main = Open();
    // The program's folder lies under a regular file.
    const std::string blocker = WriteFile("blocker", "x");
    // A path through a regular file cannot be a folder, so the ini file cannot be created there.
    AppDir = blocker + "\\";
    main.Close();
    EXPECT_FALSE(IsWindow(main.Handle()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Quarvel");
    EXPECT_EQ(boxes[0].flags, static_cast<unsigned>(MB_ICONERROR));
    // The message names the full path of the ini file that could not be written.
    EXPECT_EQ(boxes[0].text, "In " + AppDir + "qrvl.ini kann nicht geschrieben werden.");
}
