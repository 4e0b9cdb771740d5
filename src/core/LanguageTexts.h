#pragma once

#include <span>
#include <string_view>

// The property of a control that a language text goes into.
enum class TTextProperty { Caption, Hint };

// One caption or hint of the main window in both languages.
struct TLanguageText
{
    const char* control;
    TTextProperty property;
    const char* english;
    const char* german;

    // 0 English, 1 German; any other language gives nullptr.
    const char* text(int lang) const;
};

// Every caption and hint a language switch writes, in the order it writes
// them: the one copy of these texts (the form description holds none of them).
extern const std::span<const TLanguageText> LanguageTexts;

// True when the language table gives control a hint: such a control shows
// its hint as a tool tip, as one with a hint in the form description does.
bool HasLanguageHint(std::string_view control);

// Filter and title of the open-file dialog.
struct TDialogTexts
{
    const char* filter;
    const char* title;
};

// The dialog texts of language lang (0 English, 1 German); English for any other value.
const TDialogTexts& OpenDialogTexts(int lang);
