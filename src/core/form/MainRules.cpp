/*
 * Decides the main window's state without touching any widget. Each button function takes the
 * previous TChecksumButtons and returns a changed copy, so a layer chains them:
 * InitialChecksumButtons, AtDigestStart, then AfterDigest or AfterDigestFailed. The compare
 * helpers lower-case both sides, and the file helpers pick the path width and size unit by where
 * the file came from. MessageFor maps an outcome to table texts in the chosen language, and
 * FixedMessage gives the two German-only boxes.
 */
#include "MainRules.h"

#include "FileSizeText.h"
#include "Language.h"
#include "ShortenPath.h"

#include <stdexcept>

TChecksumButtons InitialChecksumButtons()
{
    return TChecksumButtons{};
}

TChecksumButtons AfterChecksumFieldChange(TChecksumButtons buttons)
{
    buttons.compare = true;
    buttons.insert = true;
    return buttons;
}

// From the initial state this yields compare, insert and processing true and the rest false. Copy
// and save go off because the field is cleared. Refresh is left as it was, so after one finished
// digest it stays enabled through the next.
TChecksumButtons AtDigestStart(TChecksumButtons buttons)
{
    buttons = AfterChecksumFieldChange(buttons);
    buttons.copy = false;
    buttons.save = false;
    buttons.processing = true;
    return buttons;
}

TChecksumButtons AfterDigest(TChecksumButtons buttons)
{
    buttons.processing = false;
    buttons.copy = true;
    buttons.save = true;
    buttons.refresh = true;
    return buttons;
}

// Refresh keeps its earlier value, so a failure after a good digest leaves it enabled.
TChecksumButtons AfterDigestFailed(TChecksumButtons buttons)
{
    buttons.processing = false;
    buttons.copy = false;
    buttons.save = false;
    return buttons;
}

bool ChangeHandlerNeedsCall(const std::string& checksumField)
{
    return checksumField.empty();
}

bool CanSaveChecksum(const std::string& checksumField)
{
    return !checksumField.empty();
}

// Neutral, or any value outside the three, falls through to img_STAT0.
const char* LampControl(TLamp lamp)
{
    switch (lamp) {
        case TLamp::Equal: return "img_STAT1";
        case TLamp::NotEqual: return "img_STAT2";
        case TLamp::Neutral: break;
    }
    return "img_STAT0";
}

const char* LampDescription(TLamp lamp, TLanguage language)
{
    const bool german = language == TLanguage::German;
    switch (lamp) {
        case TLamp::Equal: return german ? "identisch" : "equal";
        case TLamp::NotEqual: return german ? "nicht identisch" : "not equal";
        case TLamp::Neutral: break;
    }
    return "neutral";
}

// Only A to Z change, so bytes of 0x80 and above, as in UTF-8 sequences, pass through; "D41D"
// becomes "d41d".
std::string LowerCaseAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string ShownChecksum(const TMD5Digest& digest)
{
    return LowerCaseAscii(MD5DigestToStr(digest));
}

// Thus "D41D8CD9" typed into the compare field equals "d41d8cd9" as shown.
bool ChecksumsEqual(const std::string& wanted, const std::string& shown)
{
    return LowerCaseAscii(wanted) == LowerCaseAscii(shown);
}

int ShownPathWidth(TFileSource source)
{
    return source == TFileSource::Dialog ? 35 : 32;
}

const char* SizeUnit(TFileSource source)
{
    return source == TFileSource::Dialog ? " Bytes" : " Byte";
}

TFileInfo FileInfoFor(const std::string& path, TFileSource source)
{
    return {ShortenPath(path, ShownPathWidth(source)), FileSizeTextOf(path, SizeUnit(source))};
}

namespace
{
const char* const germanError = "Fehler";

// Detail is appended to the looked-up text, never to the caption.
TMessage FromTable(const TMsgTable& table, MsgRow text, MsgRow caption, unsigned flags, int languageIndex,
                   const std::string& detail)
{
    return {MsgText(table, text, languageIndex) + detail, MsgText(table, caption, languageIndex), flags};
}
} // namespace

// For the five table outcomes, languageIndex goes straight to MsgText. Only an int cast to a value
// outside the enumerators reaches the throw.
TMessage MessageFor(const TMsgTable& table, TOutcome outcome, int languageIndex, const std::string& detail)
{
    // Every outcome is listed: a new one must be given its box here.
    switch (outcome) {
        case TOutcome::HashEqual:
            return FromTable(table, msgHashEqual, msgInformation, MsgIconInformation, languageIndex, detail);
        case TOutcome::HashNotEqual:
            return FromTable(table, msgHashNotEqual, msgWarning, MsgIconWarning, languageIndex, detail);
        case TOutcome::FileCreated:
            return FromTable(table, msgFileCreated, msgFinished, MsgIconInformation, languageIndex, detail);
        case TOutcome::FileNotCreated:
            return FromTable(table, msgFileNotCreated, msgError, MsgIconWarning, languageIndex, detail);
        case TOutcome::ChecksumFailed:
            return FromTable(table, msgChecksumFailed, msgError, MsgIconWarning, languageIndex, detail);
        case TOutcome::ManualMissing:
            // ManualMissing and MailFailed ignore the table and languageIndex, and their caption
            // is always the German error word.
            return {"Die Hilfe-Datei konnte nicht gefunden werden!\nBitte \u00FCberpr\u00FCfen Sie, ob die Datei "
                    "'Handbuch_QRVL.pdf' im Programmverzeichnis vorhanden ist."
                        + detail,
                    germanError, MsgIconWarning};
        case TOutcome::MailFailed:
            return {"Der Standard-E-Mail-Client konnte nicht geladen werden." + detail, germanError, MsgIconWarning};
    }
    throw std::invalid_argument("no message for this outcome");
}

// A table is filled on each call. For the two fixed outcomes it is never read, so the German index
// matters only if a table outcome is passed.
TMessage FixedMessage(TOutcome outcome)
{
    TMsgTable table;
    FillMsgTable(table);
    return MessageFor(table, outcome, LanguageIndex(TLanguage::German));
}

// A path becomes "\n" followed by the path shortened to SavedPathWidth (50).
std::string SavedFileDetail(const std::string& checksumFile)
{
    std::string detail(1, '\n');
    detail += ShortenPath(checksumFile, SavedPathWidth);
    return detail;
}

TOutcome CompareOutcome(bool equal)
{
    return equal ? TOutcome::HashEqual : TOutcome::HashNotEqual;
}

TLamp CompareLamp(bool equal)
{
    return equal ? TLamp::Equal : TLamp::NotEqual;
}
