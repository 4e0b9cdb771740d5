/*
 * Picks the text a screen reader speaks for a control. NamedByHint chooses hint or caption by the
 * control's kind, and AccessibleName looks that property up in LanguageTexts for the language,
 * falling back to the form description's own text.
 */
#include "AccessibleNames.h"

#include "LanguageTexts.h"

bool NamedByHint(TControlKind kind)
{
    switch (kind) {
        case TControlKind::FlatButton:
        case TControlKind::FlatEdit:
        case TControlKind::Image: return true;
        case TControlKind::OpenDialog:
        case TControlKind::Panel:
        case TControlKind::Label:
        case TControlKind::Shape:
        case TControlKind::Bevel:
        case TControlKind::FlatComboBox:
        case TControlKind::FlatCheckBox: return false;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

std::string AccessibleName(const TFormDesc& form, std::string_view control, TLanguage language)
{
    const TControlDesc* desc = FindControl(form, control);
    // An unknown control name gives an empty name.
    if (!desc)
        return {};
    const TTextProperty source = NamedByHint(desc->kind) ? TTextProperty::Hint : TTextProperty::Caption;
    // The first entry for this control and property wins.
    for (const TLanguageText& entry : LanguageTexts) {
        if (entry.control == control && entry.property == source)
            return entry.text(LanguageIndex(language));
    }
    const char* design = source == TTextProperty::Hint ? desc->hint : desc->caption;
    // A control with no design text of that kind gives an empty string.
    return design ? design : "";
}
