// Switching every caption, hint and dialog text between English and German.
#include "frmMain.h"

#include "Accessibility.h"
#include "Language.h"
#include "LanguageTexts.h"
#include "TFlatComboBox.h"
#include "TLabel.h"
#include "TOpenDialog.h"

#include <QAbstractButton>

namespace
{
// Labels get their caption and buttons their text; a control of any other type keeps its text
// unchanged.
void SetCaption(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<TLabel*>(control))
        label->setCaption(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}
} // namespace

void Tfrm_MAIN::ChangeLanguage(int lang)
{
    // A language number that IsLanguage rejects leaves every caption, hint and dialog text as it
    // was.
    if (!IsLanguage(lang))
        return;
    for (const TLanguageText& entry : LanguageTexts) {
        auto* control = findChild<QWidget*>(QLatin1String(entry.control));
        // A control listed in LanguageTexts but absent from the form stops debug builds here;
        // other builds skip that entry and go on with the rest.
        Q_ASSERT_X(control, "ChangeLanguage", entry.control);
        if (!control)
            continue;
        const QString text = QString::fromUtf8(entry.text(lang));
        if (entry.property == TTextProperty::Caption)
            SetCaption(control, text);
        else
            SetHint(control, text);
    }
    const TDialogTexts& dialog = OpenDialogTexts(lang);
    OpenDialog1->Filter = QString::fromUtf8(dialog.filter);
    OpenDialog1->Title = QString::fromUtf8(dialog.title);
    m_shownLanguage = LanguageOrEnglish(lang);
    DescribeLamp();
}

void Tfrm_MAIN::cbo_LANGClick()
{
    // The combo box's item index is used directly as the language number.
    ChangeLanguage(cbo_LANG->itemIndex());
}
