#pragma once

#include "Language.h"

#include <array>
#include <string>

// Texts and captions of the main window's message boxes: one row per message,
// English and German side by side. Entry 2 * row + lang.
enum MsgRow {
    msgHashEqual = 0,  // text: the two checksums are equal
    msgInformation,    // caption of msgHashEqual
    msgHashNotEqual,   // text: the two checksums differ
    msgWarning,        // caption of msgHashNotEqual
    msgFileCreated,    // text: the checksum file was written
    msgFinished,       // caption of msgFileCreated
    msgFileNotCreated, // text: writing the checksum file failed
    msgError,          // caption of msgFileNotCreated and msgChecksumFailed
    msgChecksumFailed, // text: computing the checksum failed
    MsgRows            // the number of rows
};

inline constexpr int MsgLanguages = LanguageCount;
using TMsgTable = std::array<std::string, MsgRows * MsgLanguages>;

// Assigns all entries, row by row, English before German.
void FillMsgTable(TMsgTable& table);

// The text of row in language lang (0 English, 1 German). Any other language
// reads the English column, so a message is never empty.
const std::string& MsgText(const TMsgTable& table, int row, int lang);
