#pragma once

// What the main window's handlers decide, apart from any window system: which
// buttons are enabled when, which lamp is in front, how checksums compare,
// what a chosen or dropped file shows, and which message box an outcome
// brings in which language. The window layers only read their controls,
// ask these functions and write the answer back.

#include "Md5.h"
#include "MsgTable.h"

#include <string>

// The enabled states of the checksum buttons and whether the processing
// notice shows. cmd_OPEN is always enabled.
struct TChecksumButtons
{
    bool refresh = false;
    bool save = false;
    bool copy = false;
    bool compare = false;
    bool insert = true;
    bool processing = false;

    bool operator==(const TChecksumButtons&) const = default;
};

// Right after the window is built: only cmd_OPEN and cmd_INSERT are enabled.
TChecksumButtons InitialChecksumButtons();
// Any change of the checksum field, clearing included, allows comparing and inserting.
TChecksumButtons AfterChecksumFieldChange(TChecksumButtons buttons);
// The field is cleared and the notice shows: no line without a checksum may
// be copied or saved while the digest runs.
TChecksumButtons AtDigestStart(TChecksumButtons buttons);
// The checksum is shown: copy, save and refresh are enabled, the notice goes.
TChecksumButtons AfterDigest(TChecksumButtons buttons);
// The digest failed: the notice goes, copy and save stay disabled.
TChecksumButtons AfterDigestFailed(TChecksumButtons buttons);

// Clearing the checksum field at the start of a digest counts as a change even
// when it is empty already: the handler of the change must run then too.
// Returns whether the layer must call the change handler itself (the field
// was empty, so clearing it raises no change of its own).
bool ChangeHandlerNeedsCall(const std::string& checksumField);

// A checksum file line is only written while the field holds a checksum.
bool CanSaveChecksum(const std::string& checksumField);

// The status lamp in front: neutral after any change of either field, green
// or red after a comparison.
enum class TLamp { Neutral, Equal, NotEqual };
// The image that shows the lamp: img_STAT0, img_STAT1 or img_STAT2.
const char* LampControl(TLamp lamp);
// What the lamp says to a screen reader, in the language shown: "neutral",
// "equal" or "not equal".
const char* LampDescription(TLamp lamp, TLanguage language);

// The checksum as the field shows it: 32 lower-case hex digits.
std::string ShownChecksum(const TMD5Digest& digest);
// Lower-cases the ASCII letters and leaves every other byte alone.
std::string LowerCaseAscii(std::string text);
// The compare rule: equal when equal after lower-casing both sides; nothing is
// trimmed, so a blank makes them differ.
bool ChecksumsEqual(const std::string& wanted, const std::string& shown);

// The two ways a file comes in: through the open dialog or dropped on the window.
enum class TFileSource { Dialog, Drop };
// Characters of the shortened path in lbl_FILE: 35 from the dialog, 32 from a drop.
int ShownPathWidth(TFileSource source);
// Unit after a size below 1024 bytes: " Bytes" from the dialog, " Byte" from a drop.
const char* SizeUnit(TFileSource source);

// The captions of lbl_FILE and lbl_FILESIZE2 for a file (path in the system's encoding).
struct TFileInfo
{
    std::string file;
    std::string size;
};
TFileInfo FileInfoFor(const std::string& path, TFileSource source);

// Characters of the checksum file's path in the "created" message.
inline constexpr int SavedPathWidth = 50;

// Flag words of the message box, as the Windows message box takes them.
inline constexpr unsigned MsgIconError = 0x10;
inline constexpr unsigned MsgIconWarning = 0x30;
inline constexpr unsigned MsgIconInformation = 0x40;

// Everything a handler ends with a message box for.
enum class TOutcome {
    HashEqual,
    HashNotEqual,
    FileCreated, // detail: SavedFileDetail() of the checksum file
    FileNotCreated,
    ChecksumFailed,
    ManualMissing, // German only, as the manual is
    MailFailed,    // German only
};

struct TMessage
{
    std::string text;
    std::string caption;
    unsigned flags;

    bool operator==(const TMessage&) const = default;
};

// The message of an outcome in the language the combo box shows (any index:
// English where none is selected); detail follows the text.
TMessage MessageFor(const TMsgTable& table, TOutcome outcome, int languageIndex, const std::string& detail = {});

// A message that reads the same whatever the language: ManualMissing and
// MailFailed, which the info window and the manual show in German only.
TMessage FixedMessage(TOutcome outcome);

// What follows "File succesfully created:": a line break and the shortened path.
std::string SavedFileDetail(const std::string& checksumFile);

// The outcome and lamp of a comparison.
TOutcome CompareOutcome(bool equal);
TLamp CompareLamp(bool equal);
