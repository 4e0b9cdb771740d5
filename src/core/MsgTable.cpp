#include "MsgTable.h"

#include "Language.h"

void FillMsgTable(TMsgTable& table)
{
    table[0] = "Hash is equal!";
    table[1] = "Prüfsummen sind identisch!";
    table[2] = "Information";
    table[3] = "Information";
    table[4] = "Hash is NOT equal!";
    table[5] = "Die Prüfsummen sind NICHT identisch!";
    table[6] = "Warning";
    table[7] = "Warnung";
    table[8] = "File succesfully created:";
    table[9] = "Datei erfolgreich angelegt:";
    table[10] = "Finished";
    table[11] = "Fertig";
    table[12] = "The file could not be created!";
    table[13] = "Die Datei konnte nicht angelegt werden!";
    table[14] = "Error";
    table[15] = "Fehler";
    table[16] = "The checksum could not be created!";
    table[17] = "Die Prüfsumme konnte nicht erstellt werden!";
}

const std::string& MsgText(const TMsgTable& table, int row, int lang)
{
    const int column = LanguageIndex(LanguageOrEnglish(lang));
    return table.at(static_cast<std::size_t>(MsgLanguages * row + column));
}
