/*
 * Computes the main window's default placement and reads and writes its four settings keys under
 * SettingsSection. Places a window centred over its owner, optionally kept on the desktop, and
 * formats the error box's text. ReadWindowSettings needs a defaults value, usually from
 * DefaultWindowSettings.
 */
#include "WindowRules.h"

#include "IniFile.h"
#include "Language.h"

#include <algorithm>

TWindowSettings DefaultWindowSettings(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
{
    TWindowSettings settings;
    // A window larger than the screen gets a negative offset: C++ division truncates toward zero.
    settings.left = (screenWidth - windowWidth) / 2;
    settings.top = (screenHeight - windowHeight) / 2;
    settings.stayOnTop = true;
    settings.language = LanguageIndex(TLanguage::English);
    return settings;
}

int LanguageItemIndex(int storedLanguage)
{
    return IsLanguage(storedLanguage) ? storedLanguage : -1;
}

TWindowSettings ReadWindowSettings(TIniFile& ini, const TWindowSettings& defaults)
{
    TWindowSettings settings;
    settings.top = ini.ReadInteger(SettingsSection, "Top", defaults.top);
    settings.left = ini.ReadInteger(SettingsSection, "Left", defaults.left);
    settings.stayOnTop = ini.ReadBool(SettingsSection, "StayOnTop", defaults.stayOnTop);
    // A stored number that names no language, or a non-numeric value, ends up as -1.
    settings.language = LanguageItemIndex(ini.ReadInteger(SettingsSection, "Language", defaults.language));
    return settings;
}

void WriteWindowSettings(TIniFile& ini, const TWindowSettings& settings)
{
    ini.WriteInteger(SettingsSection, "Top", settings.top);
    ini.WriteInteger(SettingsSection, "Left", settings.left);
    ini.WriteBool(SettingsSection, "StayOnTop", settings.stayOnTop);
    ini.WriteInteger(SettingsSection, "Language", settings.language);
}

TFormPoint CentredOver(const TFormRect& owner, int width, int height)
{
    return {owner.left + (owner.width - width) / 2, owner.top + (owner.height - height) / 2};
}

TFormPoint CentredOver(const TFormRect& owner, int width, int height, const TFormRect& desktop)
{
    TFormPoint pos = CentredOver(owner, width, height);
    // The max keeps the upper bound from falling below the lower one, so a window wider than the
    // desktop is pinned to its left edge.
    pos.x = std::clamp(pos.x, desktop.left, std::max(desktop.left, desktop.right() - width));
    pos.y = std::clamp(pos.y, desktop.top, std::max(desktop.top, desktop.bottom() - height));
    return pos;
}

std::string ExceptionBoxText(const std::string& message)
{
    // The byte is read as unsigned so characters above 127 count as above '.': "Failed" gets
    // "Failed.", while "Failed!" stays because '!' is below '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}
