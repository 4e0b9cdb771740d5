// Window position, stay-on-top mode and language, kept in qrvl.ini beside the program.
#include "frmMain.h"

#include "IniFile.h"
#include "TApplication.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "WindowRules.h"

namespace
{
std::string SettingsPath()
{
    return AppDir + SettingsFileName;
}
} // namespace

void Tfrm_MAIN::ReadSettings()
{
    TIniFile ini(SettingsPath());
    ini.UpdateFile();
    const TWindowSettings defaults = DefaultWindowSettings(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                                           m_desc->width, m_desc->height);
    const TWindowSettings settings = ReadWindowSettings(ini, defaults);
    SetPosition(settings.left, settings.top);
    SetStayOnTop(settings.stayOnTop);
    cb_STAYONTOP->SetChecked(settings.stayOnTop);
    cbo_LANG->SetItemIndex(settings.language);
}

void Tfrm_MAIN::WriteSettings()
{
    TIniFile ini(SettingsPath());
    ini.UpdateFile();
    TWindowSettings settings;
    const POINT at = Position();
    settings.left = at.x;
    settings.top = at.y;
    settings.stayOnTop = cb_STAYONTOP->Checked();
    settings.language = cbo_LANG->ItemIndex();
    WriteWindowSettings(ini, settings);
}

void Tfrm_MAIN::FormClose()
{
    // The program can always be quit: a settings file that cannot be written
    // is reported, and the window still closes.
    try {
        WriteSettings();
    } catch (...) {
        Application->HandleCurrentException();
    }
}
