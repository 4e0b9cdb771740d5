// Switching every caption, hint and dialog text between English and German.
#include "frmMain.h"

#include "Ansi.h"
#include "Language.h"
#include "LanguageTexts.h"
#include "TFlatButton.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TLabel.h"

namespace
{
// Only labels, flat buttons and flat check boxes take a caption; any other control is left as it
// is. A button's accessible name follows its new caption, so a screen reader reads the same words
// that are shown.
void SetCaption(TControl& control, const std::string& text)
{
    if (auto* label = dynamic_cast<TLabel*>(&control)) {
        label->SetCaption(text);
    } else if (auto* button = dynamic_cast<TFlatButton*>(&control)) {
        button->SetCaption(text);
        button->SetAccessibleName(text);
    } else if (auto* check = dynamic_cast<TFlatCheckBox*>(&control)) {
        check->SetCaption(text);
    }
}

// A control that shows only a picture is named by its hint.
bool NamedByHint(const TControl& control)
{
    // A button with an empty caption counts as picture-only. So does any control that is none of
    // button, label or check box. Because the caption is read at this moment, the answer depends
    // on the captions set so far in the loop.
    const auto* button = dynamic_cast<const TFlatButton*>(&control);
    return button
        ? button->Caption().empty()
        : dynamic_cast<const TLabel*>(&control) == nullptr && dynamic_cast<const TFlatCheckBox*>(&control) == nullptr;
}
} // namespace

// A language that IsLanguage rejects changes nothing at all. A table entry whose control is not on
// the form is skipped. Each text is converted from UTF-8 to the ANSI code page before it reaches a
// control.
void Tfrm_MAIN::ChangeLanguage(int lang)
{
    if (!IsLanguage(lang))
        return;
    for (const TLanguageText& entry : LanguageTexts) {
        TControl* control = FindControl(entry.control);
        if (!control)
            continue;
        const std::string text = Utf8ToAnsi(entry.text(lang));
        if (entry.property == TTextProperty::Caption) {
            SetCaption(*control, text);
        } else {
            control->SetHint(text);
            if (NamedByHint(*control))
                control->SetAccessibleName(text);
        }
    }
    // The open dialog keeps its own copies of these texts, which cmd_OPENClick and AskOpenFileName
    // read later.
    const TDialogTexts& dialog = OpenDialogTexts(lang);
    OpenDialog1.Filter = Utf8ToAnsi(dialog.filter);
    OpenDialog1.Title = Utf8ToAnsi(dialog.title);
}

void Tfrm_MAIN::cbo_LANGClick()
{
    // The combo's index is passed on as it is; IsLanguage decides whether it names a language.
    ChangeLanguage(cbo_LANG->ItemIndex());
}
