#include "MainWindowFixture.h"
#include "QuarvelMain.h"
#include "TFlatEdit.h"
#include "TPicture.h"

namespace
{
BOOL CALLBACK CountMainWindow(HWND hwnd, LPARAM found)
{
    if (ClassNameOf(hwnd) == Tfrm_MAIN::WindowClassName)
        ++*reinterpret_cast<int*>(found);
    return TRUE;
}

// Windows of the main window's class that this thread owns (other test
// programs may have theirs on the same desktop).
int MainWindowsOfThisThread()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountMainWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}
} // namespace

// The entry when the main window cannot be built: a picture that cannot be
// loaded, because the pictures are looked for in a module without them.
class StartUpTest : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        TPicture::SetModule(nullptr);
        MainWindowFixture::TearDown();
    }
};

TEST_F(StartUpTest, AConstructorThatFailsShowsTheErrorBoxAndEndsWithZero)
{
    app->SetTitle("");
    TPicture::SetModule(GetModuleHandleA("kernel32.dll"));
    const int code = QuarvelMain(*app);
    EXPECT_EQ(code, 0);
    // The freed window is named by nothing, and no half-built window is left.
    EXPECT_EQ(frm_MAIN, nullptr);
    EXPECT_EQ(MainWindowsOfThisThread(), 0);
    EXPECT_EQ(app->MainWindow(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Quarvel");
    EXPECT_EQ(boxes[0].flags, static_cast<unsigned>(MB_ICONERROR));
    EXPECT_EQ(boxes[0].text.rfind("Picture ", 0), 0u) << boxes[0].text;
    EXPECT_TRUE(boxes[0].text.ends_with(" cannot be loaded.")) << boxes[0].text;
}

namespace
{
void PumpWaitingMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
} // namespace

// The keyboard starts at the top of the tab order, and comes back there when
// the window is activated again after another one.
TEST_F(MainWindowFixture, TheKeyboardStartsInTheChecksumFieldAndComesBackThere)
{
    Tfrm_MAIN& main = Open();
    ShowWindow(main.Handle(), SW_SHOW);
    PumpWaitingMessages();
    // Whether this display lets a window of ours take the focus at all.
    const HWND probe = CreateWindowExA(0, "EDIT", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20, nullptr, nullptr,
                                       GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(probe, nullptr);
    SetFocus(probe);
    PumpWaitingMessages();
    const bool focusable = GetFocus() == probe;
    if (!focusable) {
        DestroyWindow(probe);
        GTEST_SKIP() << "this display gives no window the keyboard focus";
    }
    EXPECT_NE(GetFocus(), main.txt_MD5->EditHandle());
    // The activation alone brings the focus back to the checksum field.
    SendMessageA(main.Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    PumpWaitingMessages();
    EXPECT_EQ(GetFocus(), main.txt_MD5->EditHandle());
    DestroyWindow(probe);
}
