#include "MainRules.h"

#include "FileSizeText.h"
#include "Language.h"
#include "ShortenPath.h"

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
struct TOutcomeRows
{
    int text;
    int caption;
    unsigned flags;
};

TOutcomeRows RowsOf(TOutcome outcome)
{
    switch (outcome) {
        case TOutcome::HashEqual: return {msgHashEqual, msgInformation, MsgIconInformation};
        case TOutcome::HashNotEqual: return {msgHashNotEqual, msgWarning, MsgIconWarning};
        case TOutcome::FileCreated: return {msgFileCreated, msgFinished, MsgIconInformation};
        case TOutcome::FileNotCreated: return {msgFileNotCreated, msgError, MsgIconWarning};
        default: return {msgChecksumFailed, msgError, MsgIconWarning};
    }
}

const char* const germanError = "Fehler";
} // namespace

TMessage MessageFor(const TMsgTable& table, TOutcome outcome, int languageIndex, const std::string& detail)
{
    switch (outcome) {
        case TOutcome::ManualMissing:
            return {"Die Hilfe-Datei konnte nicht gefunden werden!\nBitte \u00FCberpr\u00FCfen Sie, ob die Datei "
                    "'Handbuch_QRVL.pdf' im Programmverzeichnis vorhanden ist."
                        + detail,
                    germanError, MsgIconWarning};
        case TOutcome::MailFailed:
            return {"Der Standard-E-Mail-Client konnte nicht geladen werden." + detail, germanError, MsgIconWarning};
        default: break;
    }
    const TOutcomeRows rows = RowsOf(outcome);
    return {MsgText(table, rows.text, languageIndex) + detail, MsgText(table, rows.caption, languageIndex), rows.flags};
}

TMessage FixedMessage(TOutcome outcome)
{
    TMsgTable table;
    FillMsgTable(table);
    return MessageFor(table, outcome, LanguageIndex(TLanguage::German));
}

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
