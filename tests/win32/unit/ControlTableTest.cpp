// Every control of the form description exists as a window of its kind, at
// its place and size, in its state at start, findable by its id.
#include "MainWindowFixture.h"
#include "ReferenceTexts.h"

#include "FormDesc.h"
#include "TFlatButton.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "Version.h"

#include <map>

namespace
{
// Gives the window class that each kind of control registers. at() throws for a kind not listed
// here, so a new kind in the description fails the test instead of passing unchecked. OpenDialog
// is missing because it has no window and is skipped in the loop.
const std::map<TControlKind, std::string> WindowClasses{
    {TControlKind::Panel, "TPanel"},
    {TControlKind::Label, "TLabel"},
    {TControlKind::Image, "TImage"},
    {TControlKind::Shape, "TShape"},
    {TControlKind::Bevel, "TBevel"},
    {TControlKind::FlatButton, "TFlatButton"},
    {TControlKind::FlatEdit, "TFlatEdit"},
    {TControlKind::FlatComboBox, "TFlatComboBox"},
    {TControlKind::FlatCheckBox, "TFlatCheckBox"},
};
} // namespace

class ControlTableTest : public MainWindowFixture
{
};

TEST_F(ControlTableTest, TheWindowIsAFramelessPopupOfItsSize)
{
    // The states checked in these tests come before FormCreate, which a later test calls itself.
    Tfrm_MAIN& main = Open(false);
    HWND hwnd = main.Handle();
    EXPECT_EQ(ClassNameOf(hwnd), "Tfrm_MAIN");
    // The taskbar shows the application's title alone; the version is the title label's.
    EXPECT_EQ(TextOf(hwnd), "Quarvel");
    EXPECT_EQ(TextOf(main.FindControl("lbl_TITLE")->Handle()), QUARVEL_PRODUCT_AND_VERSION);
    // A popup with no caption and no sizing frame keeps the minimise box style.
    const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CAPTION);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    // GetWindowRect measures the outer size, border included: 499 by 274.
    EXPECT_EQ(outer.right - outer.left, 499);
    EXPECT_EQ(outer.bottom - outer.top, 274);
    EXPECT_TRUE(main.StayOnTop()); // on top at design
    // The program's icon, for the taskbar and the window lists.
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(reinterpret_cast<HICON>(GetClassLongPtrA(hwnd, GCLP_HICON)), nullptr);
}

TEST_F(ControlTableTest, EveryControlAtItsPlaceWithItsStateAtStart)
{
    Tfrm_MAIN& main = Open(false);
    const TFormDesc& desc = MainFormDesc();
    // Ids run in the description's order from FirstControlId. OpenDialog rows take no id because
    // they create no window. So if the first two windowed rows are a panel and a label, they get
    // FirstControlId and FirstControlId + 1.
    int id = TForm::FirstControlId;
    for (const TControlDesc& row : desc.controls) {
        if (row.kind == TControlKind::OpenDialog)
            continue;
        SCOPED_TRACE(row.name);
        TControl* control = main.FindControl(row.name);
        ASSERT_NE(control, nullptr);
        HWND hwnd = control->Handle();
        EXPECT_EQ(ClassNameOf(hwnd), WindowClasses.at(row.kind));
        // Another program finds it by its id under its parent.
        EXPECT_EQ(GetDlgItem(GetParent(hwnd), id++), hwnd);
        const TFormRect want = ControlRect(desc, row.name);
        // The rectangle is taken in form coordinates, so nested controls compare directly with the
        // description's form rectangle.
        const RECT got = RectInForm(main.Handle(), hwnd);
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.top, want.top);
        // Auto-sized controls fit their content, so only their position is compared.
        if (!row.autoSize) {
            EXPECT_EQ(got.right - got.left, want.width);
            EXPECT_EQ(got.bottom - got.top, want.height);
        }
        EXPECT_EQ(control->Visible(), row.visible);
        EXPECT_EQ(control->Enabled(), row.enabled);
    }
}

TEST_F(ControlTableTest, StartStatesBeforeFormCreate)
{
    Tfrm_MAIN& main = Open(false);
    EXPECT_EQ(main.txt_MD5->Text(), "");
    EXPECT_EQ(main.txt_COMPAREMD5->Text(), "");
    EXPECT_EQ(FrontLamp(main), "img_STAT0");
    EXPECT_TRUE(main.img_W_CLOSE_OFF->Visible());
    EXPECT_TRUE(main.img_W_MIN_OFF->Visible());
    EXPECT_TRUE(main.cb_STAYONTOP->Checked());
    EXPECT_EQ(main.cbo_LANG->ItemIndex(), 0);
    EXPECT_EQ(main.lbl_FILE->Caption(), "-");
    EXPECT_EQ(main.lbl_FILESIZE2->Caption(), "0 kb");
    // The texts that follow the language come with FormCreate.
    main.FormCreate();
    // The dialog title depends on the language, so it is set only by FormCreate. Index 0 is the
    // language selected at start.
    EXPECT_EQ(main.OpenDialog1.Title, ReferenceText("OpenDialog1.Title", 0));
}

TEST_F(ControlTableTest, ScreenReadersReadButtonsAndFieldsByTheirHintAndLabelsByTheirCaption)
{
    Tfrm_MAIN& main = Open();
    // A button's glyph, arrow or padded caption is no name: its hint is.
    EXPECT_EQ(TextOf(main.cmd_COMPARE->Handle()), ReferenceText("cmd_COMPARE.Hint", 0));
    EXPECT_EQ(TextOf(main.cmd_COPY->Handle()), ReferenceText("cmd_COPY.Hint", 0));
    EXPECT_EQ(TextOf(main.cmd_INSERT->Handle()), ReferenceText("cmd_INSERT.Hint", 0));
    EXPECT_EQ(TextOf(main.cmd_OPEN->Handle()), ReferenceText("cmd_OPEN.Hint", 0));
    EXPECT_EQ(TextOf(main.cmd_EXIT->Handle()), ReferenceText("cmd_EXIT.Hint", 0));
    EXPECT_EQ(TextOf(main.cb_STAYONTOP->Handle()), ReferenceText("cb_STAYONTOP.Caption", 0));
    EXPECT_EQ(TextOf(main.lbl_LANG->Handle()), ReferenceText("lbl_LANG.Caption", 0));
    EXPECT_EQ(TextOf(main.img_W_CLOSE_ON->Handle()), ReferenceText("img_W_CLOSE_ON.Hint", 0));
    EXPECT_EQ(TextOf(main.txt_MD5->Handle()), ReferenceText("txt_MD5.Hint", 0));
}

TEST_F(ControlTableTest, HintsShowOnlyWhereTheFormSaysSo)
{
    Tfrm_MAIN& main = Open();
    // A tooltip exists only where the form shows hints. The normal minimise picture, the title and
    // the language box have none.
    const TToolTips& tips = main.ToolTips();
    EXPECT_EQ(tips.Text(main.cmd_OPEN->Handle()), "Choose file");
    EXPECT_EQ(tips.Text(main.img_W_MIN_ON->Handle()), "Minimize");
    // The tip sits on the inner edit window, not on the flat edit's outer frame.
    EXPECT_EQ(tips.Text(main.txt_MD5->EditHandle()), "MD5 checksum");
    EXPECT_EQ(tips.Text(main.img_W_MIN_OFF->Handle()), "");
    EXPECT_EQ(tips.Text(main.lbl_TITLE->Handle()), "");
    EXPECT_EQ(tips.Text(main.cbo_LANG->Handle()), "");
}

TEST_F(ControlTableTest, TheChecksumFieldsTakeAtMost32Characters)
{
    Tfrm_MAIN& main = Open();
    const std::string forty(40, 'a');
    // The field is cleared first, so the limit counts from zero. Forty typed characters then leave
    // exactly 32.
    SetWindowTextA(main.txt_COMPAREMD5->EditHandle(), "");
    for (char c : forty)
        SendMessageA(main.txt_COMPAREMD5->EditHandle(), WM_CHAR, static_cast<WPARAM>(c), 0);
    EXPECT_EQ(main.txt_COMPAREMD5->Text(), std::string(32, 'a'));
    // The result field is read-only: only the program writes its checksum.
    EXPECT_TRUE(GetWindowLongA(main.txt_MD5->EditHandle(), GWL_STYLE) & ES_READONLY);
}
