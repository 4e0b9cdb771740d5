/*
 * Fills and reads a flat array of message strings in which entry MsgLanguages * row + language
 * holds one text. Both paths index with at, so a row outside the table throws std::out_of_range.
 */
#include "MsgTable.h"

#include "Language.h"

namespace
{
void SetRow(TMsgTable& table, MsgRow row, const char* english, const char* german)
{
    // msgWarning is row 3, so its texts go to entries 6 (English) and 7 (German).
    const auto at = static_cast<std::size_t>(MsgLanguages * row);
    table.at(at + LanguageIndex(TLanguage::English)) = english;
    table.at(at + LanguageIndex(TLanguage::German)) = german;
}
} // namespace

void FillMsgTable(TMsgTable& table)
{
    SetRow(table, msgHashEqual, "Hash is equal!", "Prüfsummen sind identisch!");
    SetRow(table, msgInformation, "Information", "Information");
    SetRow(table, msgHashNotEqual, "Hash is NOT equal!", "Die Prüfsummen sind NICHT identisch!");
    SetRow(table, msgWarning, "Warning", "Warnung");
    SetRow(table, msgFileCreated, "File succesfully created:", "Datei erfolgreich angelegt:");
    SetRow(table, msgFinished, "Finished", "Fertig");
    SetRow(table, msgFileNotCreated, "The file could not be created!", "Die Datei konnte nicht angelegt werden!");
    SetRow(table, msgError, "Error", "Fehler");
    SetRow(table, msgChecksumFailed, "The checksum could not be created!",
           "Die Prüfsumme konnte nicht erstellt werden!");
}

const std::string& MsgText(const TMsgTable& table, int row, int lang)
{
    // Only the language is clamped; the row is not checked. Row msgError (7) with lang 5 reads
    // entry 14, English.
    const int column = LanguageIndex(LanguageOrEnglish(lang));
    return table.at(static_cast<std::size_t>(MsgLanguages * row + column));
}
