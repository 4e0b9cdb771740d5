// The language box from the keyboard, through the message loop's own
// dispatch: arrow keys on the focused box, and the opened list.
#include "MainWindowFixture.h"

#include "TFlatComboBox.h"
#include "TLabel.h"

#include <ostream>

namespace
{
constexpr LPARAM KeyRepeatOnce = 1;
constexpr LPARAM AltDown = LPARAM(1) << 29;
} // namespace

class LanguageKeysFixture : public MainWindowFixture
{
protected:
    // The window shown, the language box focused with a language chosen.
    Tfrm_MAIN& OpenFocused(int language)
    {
        Tfrm_MAIN& main = Open();
        main.cbo_LANG->Choose(language);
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
        for (UINT vk : keys)
            PostMessageA(form->cbo_LANG->Handle(), WM_KEYDOWN, vk, KeyRepeatOnce);
        app->ProcessMessages();
    }
};

struct LanguageKeyCase
{
    const char* name;
    int language; // chosen before the key
    UINT key;
    int expected;
    const char* caption; // lbl_LANG afterwards

    friend void PrintTo(const LanguageKeyCase& c, std::ostream* os) { *os << c.name; }
};

class LanguageKeysTest : public LanguageKeysFixture, public ::testing::WithParamInterface<LanguageKeyCase>
{
};

TEST_P(LanguageKeysTest, AnArrowKeySwitchesTheLanguage)
{
    const LanguageKeyCase& c = GetParam();
    Tfrm_MAIN& main = OpenFocused(c.language);
    Press({c.key});
    EXPECT_EQ(main.cbo_LANG->ItemIndex(), c.expected);
    EXPECT_EQ(main.lbl_LANG->Caption(), c.caption);
    EXPECT_EQ(TextOf(main.cbo_LANG->Handle()), main.cbo_LANG->Items()[static_cast<std::size_t>(c.expected)]);
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, LanguageKeysTest,
                         ::testing::Values(LanguageKeyCase{"DownToGerman", 0, VK_DOWN, 1, "Sprache"},
                                           LanguageKeyCase{"UpToEnglish", 1, VK_UP, 0, "Language"},
                                           LanguageKeyCase{"DownStaysOnTheLast", 1, VK_DOWN, 1, "Sprache"},
                                           LanguageKeyCase{"UpStaysOnTheFirst", 0, VK_UP, 0, "Language"},
                                           LanguageKeyCase{"EndToGerman", 0, VK_END, 1, "Sprache"},
                                           LanguageKeyCase{"HomeToEnglish", 1, VK_HOME, 0, "Language"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ends an open menu that the keys did not end, so a fault fails the test
// instead of hanging it.
void CALLBACK EndMenuLate(HWND, UINT, UINT_PTR, DWORD)
{
    EndMenu();
}

TEST_F(LanguageKeysFixture, TheOpenedListTakesArrowKeysAndEnter)
{
    Tfrm_MAIN& main = OpenFocused(0);
    const UINT_PTR timer = SetTimer(nullptr, 0, 10000, EndMenuLate);
    // Alt+Down opens the list; the keys behind it are the list's: the first
    // Down lights English, the second German, Enter takes it.
    HWND box = main.cbo_LANG->Handle();
    PostMessageA(box, WM_KEYDOWN, VK_DOWN, KeyRepeatOnce);
    PostMessageA(box, WM_KEYDOWN, VK_DOWN, KeyRepeatOnce);
    PostMessageA(box, WM_KEYDOWN, VK_RETURN, KeyRepeatOnce);
    SendMessageA(box, WM_SYSKEYDOWN, VK_DOWN, KeyRepeatOnce | AltDown);
    KillTimer(nullptr, timer);
    EXPECT_EQ(main.cbo_LANG->ItemIndex(), 1);
    EXPECT_EQ(main.lbl_LANG->Caption(), "Sprache");
}
