// The info window: built from its description, modal, closed by a click on
// its free area, on its title or by Escape; its links go to the shell.
#include "MainWindowFixture.h"

#include "FormDesc.h"
#include "TImage.h"
#include "TLabel.h"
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

TEST_F(InfoWindowTest, AClickOnTheFreeAreaOrTheTitleClosesIt)
{
    Tfrm_MAIN& main = Open();
    whileShown = [](Tfrm_INFO& info) {
        PostMessageA(info.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 120));
        PostMessageA(info.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(150, 120));
    };
    main.cmd_ABOUTClick();
    whileShown = [](Tfrm_INFO& info) {
        PostMessageA(info.lbl_TITEL->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        PostMessageA(info.lbl_TITEL->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    };
    main.cmd_ABOUTClick();
    SUCCEED(); // both returned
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
    EXPECT_NE(opened[2].find("?subject=Quarvel 1.2"), std::string::npos);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Der Standard-E-Mail-Client konnte nicht geladen werden.");
    EXPECT_EQ(boxes[0].caption, "Fehler");
    EXPECT_EQ(boxes[0].flags, 0x30u);
}
