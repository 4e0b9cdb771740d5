/*
 * Holds every language-dependent caption and hint of the main window, plus the open-file dialog
 * texts, as constant tables with English and German side by side. Callers walk LanguageTexts in
 * order and ask each entry for its text. TLanguageText::text gives nullptr for an index that names
 * no language, so the caller can skip that entry. The dialog texts and message lookups fall back
 * to English instead.
 */
#include "LanguageTexts.h"

#include "Language.h"

namespace
{

constexpr TTextProperty Caption = TTextProperty::Caption;
constexpr TTextProperty Hint = TTextProperty::Hint;

// Row order must follow TLanguage: row 0 English, row 1 German, because OpenDialogTexts indexes by
// LanguageIndex.
constexpr std::array<TDialogTexts, 2> DialogTexts{{
    {"All files (*.*)|*.*", "Load file"},
    {"Alle Dateien (*.*)|*.*", "Datei laden"},
}};

// A control may appear twice, once for Caption and once for Hint, e.g. cmd_COMPARE, and each entry
// is written separately.
constexpr TLanguageText Texts[] = {
    {"cmd_COMPARE", Caption, "  Compare", "Vergleichen"},
    {"cmd_COMPARE", Hint, "Compare checksums", "Prüfsummen vergleichen"},
    {"lbl_HASH1", Caption, "Create MD5 checksum", "MD5-Prüfsumme erstellen"},
    {"lbl_HASH2", Caption, "Compare with this checksum", "Mit dieser Prüfsumme vergleichen"},
    {"txt_MD5", Hint, "MD5 checksum", "MD5-Prüfsumme"},
    {"txt_COMPAREMD5", Hint, "Insert checksum to compare with the above", "Zu vergleichende Prüfsumme"},
    {"cmd_COPY", Hint, "Copy checksum to clipboard", "In die Zwischenablage kopieren"},
    {"cmd_SAVE", Hint, "Save checksum as text file (*.md5)", "Prüfsumme als Textdatei speichern (*.md5)"},
    {"cmd_OPEN", Hint, "Choose file", "Datei auswählen"},
    {"cmd_REFRESH", Hint, "Refresh checksum", "Hash erneuern"},
    {"cmd_INSERT", Hint, "Insert from clipboard", "Aus Zwischenablage einfügen"},
    {"lbl_LANG", Caption, "Language", "Sprache"},
    {"cmd_ABOUT", Hint, "About", "Über..."},
    {"cmd_EXIT", Hint, "Exit", "Programm beenden"},
    {"cmd_HELP", Hint, "Manual", "Handbuch"},
    {"lbl_PROC1", Caption, "Generating MD5 checksum", "Berechne MD5-Prüfsumme"},
    {"lbl_PROC2", Caption, "Please wait...", "Bitte warten..."},
    {"lbl_FILEDATA", Caption, " File information ", " Dateiinformationen "},
    {"lbl_FILESIZE", Caption, "Size:", "Größe:"},
    {"cb_STAYONTOP", Caption, "StayOnTop", "StayOnTop"},
    {"cb_STAYONTOP", Hint, "Lets the window always stay on top", "Fenster immer im Vordergrund"},
    {"lbl_CONFIG", Caption, "Configuration", "Konfiguration"},
    {"img_W_CLOSE_ON", Hint, "Close", "Schließen"},
    {"img_W_MIN_ON", Hint, "Minimize", "Minimieren"},
};

} // namespace

const std::span<const TLanguageText> LanguageTexts{Texts};

const char* TLanguageText::text(int lang) const
{
    if (!IsLanguage(lang))
        return nullptr;
    // After the IsLanguage check, LanguageOrEnglish only converts the index: lang 1 gives German,
    // lang 0 gives English.
    return LanguageOrEnglish(lang) == TLanguage::German ? german : english;
}

const TDialogTexts& OpenDialogTexts(int lang)
{
    // lang -1 or 7 maps to English, index 0, so the reference always points into the table.
    return DialogTexts[static_cast<std::size_t>(LanguageIndex(LanguageOrEnglish(lang)))];
}

bool HasLanguageHint(std::string_view control)
{
    for (const TLanguageText& entry : LanguageTexts) {
        // Only Hint entries count: lbl_HASH1 has just a Caption entry and gives false.
        if (entry.property == TTextProperty::Hint && entry.control == control)
            return true;
    }
    return false;
}
