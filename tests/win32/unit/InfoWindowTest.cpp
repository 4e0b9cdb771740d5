// The info window: built from its description, modal, closed by a click on
// its free area, on its title or by Escape; its links go to the shell.
#include "MainWindowFixture.h"

#include "FormDesc.h"
#include "TImage.h"
#include "TLabel.h"
#include "Version.h"
#include "frmInfo.h"

namespace
{
std::vector<std::string> opened;
bool shellAnswer = true;
void (*whileShown)(Tfrm_INFO&) = nullptr;
bool ownerWasDisabled = false;

void ShownHook(Tfrm_INFO& info)
{
    ownerWasDisabled = frm_MAIN && !IsWindowEnabled(frm_MAIN->Handle());
    if (whileShown)
        whileShown(info);
}

// Ends a modal loop that the test expects to end by itself, and records
// that it had to: a failure shows at once instead of as CTest's timeout.
// Timer messages come only when no posted message waits, so whatever the
// test posted before is handled before the watchdog can fire.
Tfrm_INFO* watched = nullptr;
UINT_PTR watchdog = 0;
bool watchdogFired = false;

void CALLBACK WatchdogFires(HWND, UINT, UINT_PTR, DWORD)
{
    watchdogFired = true;
    if (watched)
        watched->Close();
}

void StartWatchdog(Tfrm_INFO& info)
{
    watched = &info;
    watchdogFired = false;
    watchdog = SetTimer(nullptr, 0, 1000, WatchdogFires);
}

// True when the watchdog had to end the loop.
bool StopWatchdog()
{
    KillTimer(nullptr, watchdog);
    watchdog = 0;
    watched = nullptr;
    return watchdogFired;
}

// A left click posted to a window at a point of its client area.
void PostClick(HWND hwnd, int x, int y)
{
    PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// Where a click closes the window: its free area, and its title.
struct TClosingClick
{
    const char* name;
    const char* control; // nullptr: the window itself
    POINT at;
};
const TClosingClick* closingClick = nullptr;

void PrintTo(const TClosingClick& click, std::ostream* out)
{
    *out << click.name;
}
} // namespace

class InfoWindowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        opened.clear();
        shellAnswer = true;
        Shell::SetHook([](const std::string& target) {
            opened.push_back(target);
            return shellAnswer;
        });
        Tfrm_INFO::SetShownHook(ShownHook);
    }
    void TearDown() override
    {
        StopWatchdog();
        Tfrm_INFO::SetShownHook(nullptr);
        whileShown = nullptr;
        MainWindowFixture::TearDown();
    }
};

TEST_F(InfoWindowTest, EscapeClosesItAndTheOwnerTakesInputAgain)
{
    Tfrm_MAIN& main = Open();
    whileShown = [](Tfrm_INFO& info) { PostMessageA(info.Handle(), WM_KEYDOWN, VK_ESCAPE, 0); };
    main.cmd_ABOUTClick();
    EXPECT_TRUE(ownerWasDisabled);
    EXPECT_TRUE(IsWindowEnabled(main.Handle()));
}

class InfoWindowClickTest : public InfoWindowTest, public ::testing::WithParamInterface<TClosingClick>
{
};

TEST_P(InfoWindowClickTest, ClosesIt)
{
    Tfrm_MAIN& main = Open();
    closingClick = &GetParam();
    whileShown = [](Tfrm_INFO& info) {
        const TControl* target = closingClick->control ? info.FindControl(closingClick->control) : nullptr;
        PostClick(target ? target->Handle() : info.Handle(), closingClick->at.x, closingClick->at.y);
        StartWatchdog(info);
    };
    main.cmd_ABOUTClick();
    EXPECT_FALSE(StopWatchdog()) << "the click did not close the info window";
    EXPECT_TRUE(IsWindowEnabled(main.Handle()));
}

INSTANTIATE_TEST_SUITE_P(Places, InfoWindowClickTest,
                         ::testing::Values(TClosingClick{"FreeArea", nullptr, {150, 120}},
                                           TClosingClick{"Title", "lbl_TITEL", {2, 2}}),
                         [](const ::testing::TestParamInfo<TClosingClick>& info) { return info.param.name; });

// Every way out of the modal loop leaves the window closed, the owner taking
// input again, and a quit message on its way to the main loop.
TEST_F(InfoWindowTest, AQuitMessageEndsTheModalLoopAndReachesTheMainLoop)
{
    Tfrm_MAIN& main = Open();
    whileShown = [](Tfrm_INFO&) { PostQuitMessage(7); };
    Tfrm_INFO info(main.Handle());
    info.ShowModal();
    EXPECT_FALSE(info.Showing());
    EXPECT_TRUE(IsWindowEnabled(main.Handle()));
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(InfoWindowTest, AWindowDestroyedWhileShownEndsTheModalLoop)
{
    Tfrm_MAIN& main = Open();
    whileShown = [](Tfrm_INFO& info) {
        StartWatchdog(info);
        DestroyWindow(info.Handle());
    };
    main.cmd_ABOUTClick();
    EXPECT_FALSE(StopWatchdog()) << "the loop went on waiting for a window that is gone";
    EXPECT_TRUE(IsWindowEnabled(main.Handle()));
}

TEST_F(InfoWindowTest, ControlsAtTheirPlacesAndLinksToTheShell)
{
    Tfrm_MAIN& main = Open();
    whileShown = [](Tfrm_INFO& info) {
        EXPECT_EQ(ClassNameOf(info.Handle()), "Tfrm_INFO");
        RECT outer{};
        GetWindowRect(info.Handle(), &outer);
        EXPECT_EQ(outer.right - outer.left, 294);
        EXPECT_EQ(outer.bottom - outer.top, 176);
        const TFormDesc& desc = InfoFormDesc();
        for (const TControlDesc& row : desc.controls) {
            SCOPED_TRACE(row.name);
            const TControl* control = info.FindControl(row.name);
            ASSERT_NE(control, nullptr);
            const RECT got = RectInForm(info.Handle(), control->Handle());
            EXPECT_EQ(got.left, row.left);
            EXPECT_EQ(got.top, row.top);
        }
        EXPECT_EQ(info.ToolTips().Text(info.img_HP->Handle()), "Homepage");
        EXPECT_EQ(info.ToolTips().Text(info.img_DONATE->Handle()), "");
        info.img_HPClick();
        info.img_DONATEClick();
        info.img_MAILClick();
        shellAnswer = false;
        info.img_MAILClick();
        info.Close();
    };
    main.cmd_ABOUTClick();
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].rfind("http://", 0), 0u);
    EXPECT_EQ(opened[1].rfind("https://", 0), 0u);
    EXPECT_NE(opened[1].find("/xclick/business="), std::string::npos);
    EXPECT_NE(opened[1].find("&no_note=1&tax=0&currency_code=EUR&lc=DE"), std::string::npos);
    EXPECT_EQ(opened[2].rfind("mailto:", 0), 0u);
    EXPECT_NE(opened[2].find("?subject=" QUARVEL_PRODUCT_AND_VERSION), std::string::npos);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Der Standard-E-Mail-Client konnte nicht geladen werden.");
    EXPECT_EQ(boxes[0].caption, "Fehler");
    EXPECT_EQ(boxes[0].flags, 0x30u);
}
