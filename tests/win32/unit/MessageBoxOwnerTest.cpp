// Every message box belongs to the window it is about: the main window, or
// the info window while that is open; also when another window is the
// active one (a drop from a file manager, a close from the taskbar). The
// real box is owned by that window and keeps it from taking input.
#include "MainWindowFixture.h"

#include "frmInfo.h"

namespace
{
// A window of its own standing for another program's active window.
struct TOtherWindow
{
    HWND hwnd = CreateWindowExA(0, "STATIC", "other", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    TOtherWindow() { SetActiveWindow(hwnd); }
    ~TOtherWindow() { DestroyWindow(hwnd); }
};

HWND infoWindow = nullptr;
HWND activeWhileInfoShown = nullptr;
void BoxFromInfoWindow(Tfrm_INFO& info)
{
    infoWindow = info.Handle();
    TOtherWindow other;
    activeWhileInfoShown = GetActiveWindow();
    info.img_MAILClick(); // the shell hook says no: the mail box
    info.Close();
}

// What the real box saw while it was up.
struct TRealBox
{
    HWND box = nullptr;
    HWND owner = nullptr;
    bool mainEnabled = true;
};
TRealBox realBox;
void CALLBACK CloseRealBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowA("#32770", "Error");
    if (!box)
        return;
    KillTimer(nullptr, timer);
    realBox.box = box;
    realBox.owner = GetWindow(box, GW_OWNER);
    realBox.mainEnabled = frm_MAIN && IsWindowEnabled(frm_MAIN->Handle());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}
} // namespace

class MessageBoxOwnerTest : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        Tfrm_INFO::SetShownHook(nullptr);
        MainWindowFixture::TearDown();
    }

    void FailChecksum()
    {
        CurrentFile = folder.file("missing.bin");
        form->GetMD5();
    }
};

TEST_F(MessageBoxOwnerTest, BoxBelongsToTheMainWindowWhileAnotherWindowIsActive)
{
    Tfrm_MAIN& main = Open();
    {
        TOtherWindow other;
        ASSERT_EQ(GetActiveWindow(), other.hwnd);
        FailChecksum();
    }
    SetActiveWindow(nullptr);
    FailChecksum();
    ASSERT_EQ(boxes.size(), 2u);
    for (const MessageBox::TShown& box : boxes) {
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.owner, main.Handle());
    }
}

TEST_F(MessageBoxOwnerTest, BoxBelongsToTheOpenInfoWindowThenToTheMainWindowAgain)
{
    Tfrm_MAIN& main = Open();
    Shell::SetHook([](const std::string&) { return false; });
    Tfrm_INFO::SetShownHook(BoxFromInfoWindow);
    main.cmd_ABOUTClick();
    FailChecksum();
    ASSERT_EQ(boxes.size(), 2u);
    ASSERT_NE(infoWindow, nullptr);
    EXPECT_NE(activeWhileInfoShown, infoWindow);
    EXPECT_EQ(boxes[0].caption, "Fehler");
    EXPECT_EQ(boxes[0].owner, infoWindow);
    EXPECT_EQ(boxes[1].owner, main.Handle());
}

TEST_F(MessageBoxOwnerTest, RealBoxIsOwnedByTheMainWindowAndDisablesIt)
{
    Tfrm_MAIN& main = Open();
    TOtherWindow other;
    MessageBox::SetHook({});
    realBox = TRealBox{};
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, CloseRealBox);
    ASSERT_NE(timer, 0u);
    FailChecksum();
    KillTimer(nullptr, timer);
    ASSERT_NE(realBox.box, nullptr);
    EXPECT_EQ(realBox.owner, main.Handle());
    EXPECT_FALSE(realBox.mainEnabled);
    EXPECT_TRUE(IsWindowEnabled(main.Handle()));
}
