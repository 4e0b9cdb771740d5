// The title bar: hover pictures, minimising, closing; and the error box for
// an exception that leaves a handler.
#include "MainWindowFixture.h"

#include "Exception.h"
#include "TFlatButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"

namespace
{
// Sends WM_MOUSEMOVE rather than posting it, so the control's hover handler has already run when
// the next line checks which picture is visible.
void MoveOver(const TControl& control)
{
    SendMessageA(control.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
}

// Both messages are sent, not posted, so the control's click handler has finished before Click
// returns and the test can check its effect at once.
void Click(const TControl& control)
{
    SendMessageA(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(control.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}
} // namespace

class ChromeTest : public MainWindowFixture
{
};

TEST_F(ChromeTest, ButtonsLightUpUnderThePointerAndGoBackOverTheBar)
{
    Tfrm_MAIN& main = Open();
    // Hovering the close button hides only its own normal picture; the minimise button keeps its
    // normal picture until the pointer reaches it.
    MoveOver(*main.img_W_CLOSE_OFF);
    EXPECT_FALSE(main.img_W_CLOSE_OFF->Visible());
    EXPECT_TRUE(main.img_W_MIN_OFF->Visible());
    MoveOver(*main.img_W_MIN_OFF);
    EXPECT_FALSE(main.img_W_MIN_OFF->Visible());
    // Over the title or the icon nothing changes.
    MoveOver(*main.lbl_TITLE);
    MoveOver(*main.img_QRVL_ICON);
    EXPECT_FALSE(main.img_W_CLOSE_OFF->Visible());
    // Only the bar image, and below it the top panel, puts both normal pictures back.
    MoveOver(*main.img_W_BAR);
    EXPECT_TRUE(main.img_W_CLOSE_OFF->Visible());
    EXPECT_TRUE(main.img_W_MIN_OFF->Visible());
    MoveOver(*main.img_W_CLOSE_OFF);
    MoveOver(*main.pan_TOP);
    EXPECT_TRUE(main.img_W_CLOSE_OFF->Visible());
}

TEST_F(ChromeTest, MinimiseLeavesTheButtonNormalAndTheWindowComesBack)
{
    Tfrm_MAIN& main = Open();
    // Shows the window without activating it, so the minimise has a shown window to iconify.
    ShowWindow(main.Handle(), SW_SHOWNOACTIVATE);
    MoveOver(*main.img_W_MIN_OFF);
    // After the hover the normal picture is hidden, so the click goes to the ON image, the one
    // that minimises.
    Click(*main.img_W_MIN_ON);
    EXPECT_TRUE(IsIconic(main.Handle()));
    EXPECT_TRUE(main.img_W_MIN_OFF->Visible());
    ShowWindow(main.Handle(), SW_RESTORE);
    EXPECT_FALSE(IsIconic(main.Handle()));
}

TEST_F(ChromeTest, TheCloseImageClosesTheWindow)
{
    Tfrm_MAIN& main = Open();
    MoveOver(*main.img_W_CLOSE_OFF);
    Click(*main.img_W_CLOSE_ON);
    // Closing destroys the window and writes qrvl.ini in the program's folder.
    EXPECT_FALSE(IsWindow(main.Handle()));
    EXPECT_FALSE(ReadFile(AppDir + "qrvl.ini").empty());
}

TEST_F(ChromeTest, AClickOnAButtonThatIsStillNormalReachesTheOffImageAndDoesNothing)
{
    Tfrm_MAIN& main = Open();
    // Without a hover the normal picture still covers the button, so the click reaches it and
    // nothing closes.
    Click(*main.img_W_CLOSE_OFF);
    EXPECT_TRUE(IsWindow(main.Handle()));
}

TEST_F(ChromeTest, AnExceptionLeavingAHandlerShowsTheErrorBox)
{
    Tfrm_MAIN& main = Open();
    // The first handler throws an Exception and the second throws a plain int. The first box shows
    // the message with a full stop added. The int gives a box with empty text. In both cases the
    // window survives.
    main.cmd_ABOUT->OnClick = [] { throw Exception("Something failed"); };
    Click(*main.cmd_ABOUT);
    main.cmd_ABOUT->OnClick = [] { throw 42; };
    Click(*main.cmd_ABOUT);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Something failed.");
    EXPECT_EQ(boxes[0].caption, "Quarvel");
    EXPECT_EQ(boxes[0].flags, static_cast<unsigned>(MB_ICONERROR));
    EXPECT_EQ(boxes[1].text, "");
    EXPECT_TRUE(IsWindow(main.Handle()));
}

TEST_F(ChromeTest, TheManualOpensBesideTheProgramOrTheGermanBoxSaysWhy)
{
    Tfrm_MAIN& main = Open();
    std::vector<std::string> opened;
    bool answer = true;
    // The hook records each target and returns answer. When answer is true, no box appears; when
    // it is false, the German error box follows.
    Shell::SetHook([&](const std::string& target) {
        opened.push_back(target);
        return answer;
    });
    main.cmd_HELPClick();
    EXPECT_TRUE(boxes.empty());
    answer = false;
    main.cmd_HELPClick();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], AppDir + "Handbuch_QRVL.pdf");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Fehler");
    EXPECT_EQ(boxes[0].flags, 0x30u);
    EXPECT_EQ(boxes[0].text,
              "Die Hilfe-Datei konnte nicht gefunden werden!\nBitte \xFC"
              "berpr\xFC"
              "fen Sie, ob die Datei "
              "'Handbuch_QRVL.pdf' im Programmverzeichnis vorhanden ist.");
}
