// The language box from the keyboard, through the message loop's own
// dispatch: arrow keys on the focused box, and the opened list from the
// keyboard and the mouse.
#include "MainWindowFixture.h"

#include "TFlatComboBox.h"
#include "TLabel.h"

#include <functional>
#include <ostream>
#include <string>

namespace
{
// Bits 0 to 15 of a key message's lParam hold the repeat count, so 1 stands for a single press
// with no other flags.
constexpr LPARAM KeyRepeatOnce = 1;
// Bit 29 of lParam is the context code, set when Alt is held; an Alt+key press arrives as
// WM_SYSKEYDOWN with this bit set.
constexpr LPARAM AltDown = LPARAM(1) << 29;
} // namespace

// Adds to the main window fixture a way to put the focus on the language box and to feed it keys
// through the message queue.
class LanguageKeysFixture : public MainWindowFixture
{
protected:
    // The window shown, the language box focused with a language chosen.
    Tfrm_MAIN& OpenFocused(int language)
    {
        // Open runs FormCreate first, and the language is chosen only afterwards, so the test's
        // language holds whatever start-up picked.
        Tfrm_MAIN& main = Open();
        main.cbo_LANG->Choose(language);
        // The window is shown and brought to the front before SetFocus, so that the focus can land
        // on the box.
        ShowWindow(main.Handle(), SW_SHOW);
        SetForegroundWindow(main.Handle());
        SetFocus(main.cbo_LANG->Handle());
        return main;
    }

    // Keys as the system posts them to the focused box, then handled. They
    // go to the box itself: another test program on the same desktop may
    // take the focus meanwhile.
    void Press(std::initializer_list<UINT> keys)
    {
        // Posting rather than sending puts each key in the queue, so it takes the same path
        // through the loop's dispatch as a real key. The keys are handled in the order given.
        for (UINT vk : keys)
            PostMessageA(form->cbo_LANG->Handle(), WM_KEYDOWN, vk, KeyRepeatOnce);
        // The posted keys are handled here, before Press returns, so the checks that follow see
        // their effect.
        app->ProcessMessages();
    }
};

// One row of the arrow-key table: the language before the key, the key, and the index and label
// caption expected after it.
struct LanguageKeyCase
{
    const char* name;
    int language; // chosen before the key
    UINT key;
    int expected;
    const char* caption; // lbl_LANG afterwards

    // Makes gtest print a failing case by its name.
    friend void PrintTo(const LanguageKeyCase& c, std::ostream* os) { *os << c.name; }
};

class LanguageKeysTest : public LanguageKeysFixture, public ::testing::WithParamInterface<LanguageKeyCase>
{
};

TEST_P(LanguageKeysTest, AnArrowKeySwitchesTheLanguage)
{
    // Example, "DownStaysOnTheLast": German (1) is chosen, Down is pressed, and the index stays 1
    // with the caption "Sprache".
    const LanguageKeyCase& c = GetParam();
    Tfrm_MAIN& main = OpenFocused(c.language);
    Press({c.key});
    EXPECT_EQ(main.cbo_LANG->ItemIndex(), c.expected);
    EXPECT_EQ(main.lbl_LANG->Caption(), c.caption);
    // Checks the text the box shows, not only its index: it must be the item at the expected
    // index.
    EXPECT_EQ(TextOf(main.cbo_LANG->Handle()), main.cbo_LANG->Items()[static_cast<std::size_t>(c.expected)]);
    // A language switch from the keyboard raises no message box.
    EXPECT_TRUE(boxes.empty());
}

// The box holds two items, English at 0 and German at 1. Down on the last item and Up on the first
// keep the choice, and End and Home jump to an end. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(Keys, LanguageKeysTest,
                         ::testing::Values(LanguageKeyCase{"DownToGerman", 0, VK_DOWN, 1, "Sprache"},
                                           LanguageKeyCase{"UpToEnglish", 1, VK_UP, 0, "Language"},
                                           LanguageKeyCase{"DownStaysOnTheLast", 1, VK_DOWN, 1, "Sprache"},
                                           LanguageKeyCase{"UpStaysOnTheFirst", 0, VK_UP, 0, "Language"},
                                           LanguageKeyCase{"EndToGerman", 0, VK_END, 1, "Sprache"},
                                           LanguageKeyCase{"HomeToEnglish", 1, VK_HOME, 0, "Language"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ends an open list that the test did not end, so a fault fails the test
// instead of hanging it: the list closes when it loses the pointer.
void CALLBACK EndListLate(HWND, UINT, UINT_PTR, DWORD)
{
    // The timer fires in whatever loop is running on this thread, which is the list's own loop
    // while the list is open, so the capture released here is the list's.
    ReleaseCapture();
}

// Starts a 10-second thread timer on construction and kills it on destruction, so the timer can
// fire only inside the scope that made it and never in a later test.
class EndListLater
{
public:
    EndListLater()
        : m_timer(SetTimer(nullptr, 0, 10000, EndListLate))
    {
    }
    ~EndListLater() { KillTimer(nullptr, m_timer); }
    EndListLater(const EndListLater&) = delete;
    EndListLater& operator=(const EndListLater&) = delete;

private:
    // The id returned by SetTimer. With no window, the system picks the id, and KillTimer needs
    // this exact value.
    UINT_PTR m_timer;
};

TEST_F(LanguageKeysFixture, TheOpenedListTakesArrowKeysAndEnter)
{
    Tfrm_MAIN& main = OpenFocused(0);
    // If the list never takes the Enter, the timer closes it after 10 seconds and the checks below
    // fail.
    EndListLater guard;
    // Alt+Down opens the list with English lit; the keys behind it are the
    // list's: Down lights German, a second Down stays there, Enter takes it.
    HWND box = main.cbo_LANG->Handle();
    // The keys are queued before the list opens. The SendMessage below returns only when the
    // list's loop ends, and that loop takes these keys. Queued after it, they would reach the
    // closed box instead.
    PostMessageA(box, WM_KEYDOWN, VK_DOWN, KeyRepeatOnce);
    PostMessageA(box, WM_KEYDOWN, VK_DOWN, KeyRepeatOnce);
    PostMessageA(box, WM_KEYDOWN, VK_RETURN, KeyRepeatOnce);
    // Alt+Down with the Alt bit set, sent so that the list's loop runs inside this call.
    SendMessageA(box, WM_SYSKEYDOWN, VK_DOWN, KeyRepeatOnce | AltDown);
    EXPECT_EQ(main.cbo_LANG->ItemIndex(), 1);
    EXPECT_EQ(main.lbl_LANG->Caption(), "Sprache");
    // After Enter the list is gone, not merely hidden.
    EXPECT_EQ(main.cbo_LANG->ListHandle(), nullptr);
}

// The opened list under the mouse: what it shows, then a click or a key.
namespace
{
// The four ways the test ends an open list: a click on one of its two rows, a click outside it on
// the box, or Escape.
enum class ListAction { ClickSecondRow, ClickFirstRow, ClickOnTheField, Escape };

// One row of the mouse table: what the timer does to the open list, and the index, OnClick count
// and caption expected afterwards.
struct ListCase
{
    const char* name;
    ListAction action;
    int expected;
    int clicks; // OnClick calls
    const char* caption;

    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

// What the timer found while the list was open.
struct ListSeen
{
    HWND list = nullptr;
    HWND frame = nullptr;
    std::string listClass;
    RECT frameRect{};
    int count = 0;
    int itemHeight = 0;
    // Stays -1 unless the list reports a selection.
    int lit = -1;
    std::string second;
    // CLR_INVALID means the pixel was never read.
    COLORREF corner = CLR_INVALID;
    COLORREF litRow = CLR_INVALID;
    COLORREF otherRow = CLR_INVALID;
    // True once any pixel in the second row differs from that row's background sample.
    bool textInOtherRow = false;
};

// The timer callback has no user data, so the test hands it the box and the action through these
// globals. g_box is null outside the test, so a timer that fires late does nothing.
TFlatComboBox* g_box = nullptr;
ListAction g_action = ListAction::Escape;
ListSeen g_seen;

// Goes through SHORT so that negative coordinates keep their sign in 16 bits: y = -10 is stored as
// 0xFFF6, which reads back as -10 when taken as a signed value.
LPARAM At(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)), static_cast<WORD>(static_cast<SHORT>(y)));
}

// Records what the open list looks like into g_seen: its frame (the list's parent), class, frame
// rectangle, rows, selection, second text and sample pixels.
void LookAtTheList(HWND list)
{
    ListSeen& seen = g_seen;
    seen.list = list;
    seen.frame = GetParent(list);
    seen.listClass = ClassNameOf(list);
    GetWindowRect(seen.frame, &seen.frameRect);
    seen.count = ListBox_GetCount(list);
    seen.itemHeight = ListBox_GetItemHeight(list, 0);
    seen.lit = ListBox_GetCurSel(list);
    char text[32] = {};
    // The second text is read only if there are at least two items and it fits the 32-byte buffer
    // with its terminator. Otherwise second stays empty and the "Deutsch" check fails.
    if (seen.count > 1 && ListBox_GetTextLen(list, 1) < static_cast<int>(sizeof(text)))
        ListBox_GetText(list, 1, text);
    seen.second = text;
    // Any pending paint is finished before pixels are read, so the samples show the drawn list and
    // not an unpainted one.
    UpdateWindow(seen.frame);
    UpdateWindow(list);
    HDC frameDc = GetDC(seen.frame);
    // GetDC returns the client area, so (0, 0) is the frame's first client pixel, which the test
    // expects in the window frame colour.
    seen.corner = GetPixel(frameDc, 0, 0);
    ReleaseDC(seen.frame, frameDc);
    HDC listDc = GetDC(list);
    const int h = seen.itemHeight;
    // Samples at x = 1, in the middle of each of the first two rows. With h = 13 these are y = 6
    // (the lit row) and y = 19 (the other row).
    seen.litRow = GetPixel(listDc, 1, h / 2);
    seen.otherRow = GetPixel(listDc, 1, h + h / 2);
    RECT r{};
    GetClientRect(list, &r);
    // Scans the band y = h to 2h - 1 across the full width and stops at the first pixel that
    // differs from the background sample, which shows that text is drawn in the second row.
    for (int x = 0; x < r.right && !seen.textInOtherRow; ++x) {
        for (int y = h; y < 2 * h && !seen.textInOtherRow; ++y)
            seen.textInOtherRow = GetPixel(listDc, x, y) != seen.otherRow;
    }
    ReleaseDC(list, listDc);
}

// Acts on the open list by posting messages, which the list's own loop handles once VisitList has
// returned.
void ActOnTheList(HWND frame, int itemHeight)
{
    RECT r{};
    GetClientRect(frame, &r);
    const int x = r.right / 2;
    const auto click = [&](int y) {
        PostMessageA(frame, WM_MOUSEMOVE, 0, At(x, y));
        PostMessageA(frame, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
        PostMessageA(frame, WM_LBUTTONUP, 0, At(x, y));
    };
    switch (g_action) {
        // Rows start one pixel into the frame. With itemHeight 13, the second row is clicked at y
        // = 1 + 13 + 6 = 20 and the first at y = 7. A y of -10 lies above the frame, over the box.
        case ListAction::ClickSecondRow: click(1 + itemHeight + itemHeight / 2); break;
        case ListAction::ClickFirstRow: click(1 + itemHeight / 2); break;
        case ListAction::ClickOnTheField: click(-10); break;
        // Escape goes to the box, which owns the keyboard while the list is open.
        case ListAction::Escape: PostMessageA(g_box->Handle(), WM_KEYDOWN, VK_ESCAPE, KeyRepeatOnce); break;
    }
}

// Runs inside the list's own loop, once.
void CALLBACK VisitList(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A thread timer repeats until it is killed, so it is killed first to act only once.
    KillTimer(nullptr, timer);
    HWND list = g_box ? g_box->ListHandle() : nullptr;
    // With no list open there is nothing to act on, and the test then fails on the "no list
    // opened" check.
    if (!list)
        return;
    LookAtTheList(list);
    ActOnTheList(g_seen.frame, g_seen.itemHeight);
}
} // namespace

class LanguageListTest : public LanguageKeysFixture, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(LanguageListTest, AClickOpensTheListBelowTheBox)
{
    const ListCase& c = GetParam();
    Tfrm_MAIN& main = OpenFocused(0);
    int clicks = 0;
    // The original handler is kept and called from the wrapper, so the box's own click handling
    // still runs while the calls are counted.
    const std::function<void()> languageClick = main.cbo_LANG->OnClick;
    main.cbo_LANG->OnClick = [&] {
        ++clicks;
        languageClick();
    };
    g_box = main.cbo_LANG;
    g_action = c.action;
    // Clears what an earlier case recorded.
    g_seen = {};
    EndListLater guard;
    // This 1 ms timer can only fire from a loop, and the one that runs next is the list's own,
    // inside the SendMessage below.
    SetTimer(nullptr, 0, 1, VisitList);
    // The click at (10, 10) on the box opens the list. The call returns only when the list has
    // closed.
    SendMessageA(main.cbo_LANG->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
    // Cleared so that a timer firing after this point finds no box.
    g_box = nullptr;

    ASSERT_NE(g_seen.list, nullptr) << "no list opened";
    const ListSeen& seen = g_seen;
    EXPECT_EQ(seen.listClass, "ListBox");
    RECT box{};
    GetWindowRect(main.cbo_LANG->Handle(), &box);
    // The frame sits right under the box, left-aligned with it. Its height is two 13-pixel rows
    // plus one pixel above and one below, which is why the clicks add 1.
    EXPECT_EQ(seen.frameRect.left, box.left);
    EXPECT_EQ(seen.frameRect.top, box.bottom);
    EXPECT_EQ(seen.frameRect.right - seen.frameRect.left, 66);
    EXPECT_EQ(seen.frameRect.bottom - seen.frameRect.top, 2 * 13 + 2);
    EXPECT_EQ(seen.count, 2);
    EXPECT_EQ(seen.itemHeight, 13);
    EXPECT_EQ(seen.second, "Deutsch");
    EXPECT_EQ(seen.lit, 0);
    // Frame corner in the window frame colour, the chosen row highlighted, the other row white.
    EXPECT_EQ(seen.corner, GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(seen.litRow, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(seen.otherRow, RGB(255, 255, 255));
    EXPECT_TRUE(seen.textInOtherRow);

    // These checks are per case. A click on the already chosen English still counts as one
    // OnClick, while a click on the field and Escape count none.
    EXPECT_EQ(main.cbo_LANG->ItemIndex(), c.expected);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(main.lbl_LANG->Caption(), c.caption);
    // The list, its frame and the mouse capture are all gone once a choice or a cancel has ended
    // the list.
    EXPECT_EQ(main.cbo_LANG->ListHandle(), nullptr);
    EXPECT_FALSE(IsWindow(seen.frame)) << "the list outlived its choice";
    EXPECT_EQ(GetCapture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, LanguageListTest,
    ::testing::Values(ListCase{"ClickOnGerman", ListAction::ClickSecondRow, 1, 1, "Sprache"},
                      ListCase{"ClickOnTheChosenEnglish", ListAction::ClickFirstRow, 0, 1, "Language"},
                      ListCase{"ClickOnTheFieldCloses", ListAction::ClickOnTheField, 0, 0, "Language"},
                      ListCase{"EscapeCloses", ListAction::Escape, 0, 0, "Language"}),
    [](const auto& info) { return std::string(info.param.name); });
