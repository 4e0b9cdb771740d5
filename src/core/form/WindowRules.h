#pragma once

// Window-free rules of the windows' life cycle: the settings kept in qrvl.ini,
// where the windows open, and the text of the error box.

#include "FormDesc.h"
#include "SettingsLocation.h"

#include <string>

class TIniFile;

inline constexpr const char* SettingsSection = "Settings";

// The application's title: taskbar, window lists and the error box's caption.
inline constexpr const char* ApplicationTitle = "Quarvel";
// The manual, beside the program.
inline constexpr const char* ManualFileName = "Handbuch_QRVL.pdf";

// What the settings file holds for the main window.
struct TWindowSettings
{
    int left = 0;
    int top = 0;
    bool stayOnTop = true;
    int language = 0; // the combo box's item index: -1 when no language is selected

    bool operator==(const TWindowSettings&) const = default;
};

// The defaults: the window centred on the screen (the signed difference halved
// towards zero), on top, English.
TWindowSettings DefaultWindowSettings(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

// The combo box's item index for a stored language: the index itself when it
// names a language, otherwise -1 (no language selected).
int LanguageItemIndex(int storedLanguage);

// Reads Top, Left, StayOnTop and Language (each missing key gives its
// default); the language goes through LanguageItemIndex.
TWindowSettings ReadWindowSettings(TIniFile& ini, const TWindowSettings& defaults);
// Writes Top, Left, StayOnTop and Language in this order; throws when the
// file cannot be written.
void WriteWindowSettings(TIniFile& ini, const TWindowSettings& settings);

// Where a window of the given size opens centred over its owner's box.
TFormPoint CentredOver(const TFormRect& owner, int width, int height);
// The same, kept on the desktop: an owner dragged half off the desktop must
// not take the window along.
TFormPoint CentredOver(const TFormRect& owner, int width, int height, const TFormRect& desktop);

// Text of the error box: the message, with "." appended when it is not empty
// and its last character code is above '.'.
std::string ExceptionBoxText(const std::string& message);
