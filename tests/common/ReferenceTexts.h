#pragma once

// Every caption, hint and dialog text of the main window in both languages,
// and the message table row by row: the one place the tests type the exact
// texts a user must see. Plain C++, for the library's tests and the widget
// tests alike.

#include <array>
#include <cstddef>
#include <string_view>

struct TReferenceText
{
    const char* key; // control.Property
    const char* english;
    const char* german;
};

inline constexpr TReferenceText ReferenceTexts[] = {
    {"cmd_COMPARE.Caption", "  Compare", "Vergleichen"},
    {"cmd_COMPARE.Hint", "Compare checksums", "Prüfsummen vergleichen"},
    {"lbl_HASH1.Caption", "Create MD5 checksum", "MD5-Prüfsumme erstellen"},
    {"lbl_HASH2.Caption", "Compare with this checksum", "Mit dieser Prüfsumme vergleichen"},
    {"txt_MD5.Hint", "MD5 checksum", "MD5-Prüfsumme"},
    {"txt_COMPAREMD5.Hint", "Insert checksum to compare with the above", "Zu vergleichende Prüfsumme"},
    {"cmd_COPY.Hint", "Copy checksum to clipboard", "In die Zwischenablage kopieren"},
    {"cmd_SAVE.Hint", "Save checksum as text file (*.md5)", "Prüfsumme als Textdatei speichern (*.md5)"},
    {"cmd_OPEN.Hint", "Choose file", "Datei auswählen"},
    {"cmd_REFRESH.Hint", "Refresh checksum", "Hash erneuern"},
    {"cmd_INSERT.Hint", "Insert from clipboard", "Aus Zwischenablage einfügen"},
    {"lbl_LANG.Caption", "Language", "Sprache"},
    {"cmd_ABOUT.Hint", "About", "Über..."},
    {"cmd_EXIT.Hint", "Exit", "Programm beenden"},
    {"cmd_HELP.Hint", "Manual", "Handbuch"},
    {"lbl_PROC1.Caption", "Generating MD5 checksum", "Berechne MD5-Prüfsumme"},
    {"lbl_PROC2.Caption", "Please wait...", "Bitte warten..."},
    {"lbl_FILEDATA.Caption", " File information ", " Dateiinformationen "},
    {"lbl_FILESIZE.Caption", "Size:", "Größe:"},
    {"cb_STAYONTOP.Caption", "StayOnTop", "StayOnTop"},
    {"cb_STAYONTOP.Hint", "Lets the window always stay on top", "Fenster immer im Vordergrund"},
    {"lbl_CONFIG.Caption", "Configuration", "Konfiguration"},
    {"img_W_CLOSE_ON.Hint", "Close", "Schließen"},
    {"img_W_MIN_ON.Hint", "Minimize", "Minimieren"},
    {"OpenDialog1.Filter", "All files (*.*)|*.*", "Alle Dateien (*.*)|*.*"},
    {"OpenDialog1.Title", "Load file", "Datei laden"},
};

// Rows of the message table: English, then German.
inline constexpr std::array<const char*, 18> ReferenceMessages = {
    "Hash is equal!",
    "Prüfsummen sind identisch!",
    "Information",
    "Information",
    "Hash is NOT equal!",
    "Die Prüfsummen sind NICHT identisch!",
    "Warning",
    "Warnung",
    "File succesfully created:",
    "Datei erfolgreich angelegt:",
    "Finished",
    "Fertig",
    "The file could not be created!",
    "Die Datei konnte nicht angelegt werden!",
    "Error",
    "Fehler",
    "The checksum could not be created!",
    "Die Prüfsumme konnte nicht erstellt werden!",
};

// The rows of ReferenceMessages by what they say.
enum TReferenceRow {
    refHashEqual,
    refInformation,
    refHashNotEqual,
    refWarning,
    refFileCreated,
    refFinished,
    refFileNotCreated,
    refError,
    refChecksumFailed,
};

// A message row in a language: 1 German, any other English.
inline const char* ReferenceMessage(TReferenceRow row, int language)
{
    return ReferenceMessages[static_cast<std::size_t>(2 * row + (language == 1 ? 1 : 0))];
}

// The text of "control.Property" in a language: 1 German, any other English;
// nullptr for a key the table does not hold.
inline const char* ReferenceText(std::string_view key, int language)
{
    for (const TReferenceText& text : ReferenceTexts) {
        if (key == text.key)
            return language == 1 ? text.german : text.english;
    }
    return nullptr;
}
