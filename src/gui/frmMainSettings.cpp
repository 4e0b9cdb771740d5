// Window position, stay-on-top mode and language, kept in qrvl.ini beside the
// program, or in the user's own folder when the program's folder is not ours to write.
#include "frmMain.h"

#include "Exception.h"
#include "IniFile.h"
#include "SettingsLocation.h"
#include "TApplication.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace {
const char* const section = "Settings";

// The window-free code takes paths in the system's 8-bit encoding: the file
// system's bytes on POSIX systems, the ANSI code page on Windows.
SettingsLocation FindSettings()
{
    return SettingsLocation(QFile::encodeName(AppDir).toStdString(), ProcessEnvironment);
}

// Without any display (none attached yet) the defaults are worked out against an empty one.
QSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(0, 0);
}
} // namespace

void Tfrm_MAIN::ReadSettings()
{
    TIniFile ini(FindSettings().ReadPath());
    ini.UpdateFile();
    const QSize screen = PrimaryScreenSize();
    // The signed difference halved towards zero centres the window.
    const int top = ini.ReadInteger(section, "Top", (screen.height() - height()) / 2);
    const int left = ini.ReadInteger(section, "Left", (screen.width() - width()) / 2);
    move(left, top);
    const bool stayOnTop = ini.ReadBool(section, "StayOnTop", true);
    SetStayOnTop(stayOnTop);
    cb_STAYONTOP->setChecked(stayOnTop);
    cbo_LANG->setItemIndex(ini.ReadInteger(section, "Language", 0));
}

void Tfrm_MAIN::WriteSettings()
{
    TIniFile ini(FindSettings().WritePath());
    ini.UpdateFile();
    ini.WriteInteger(section, "Top", y());
    ini.WriteInteger(section, "Left", x());
    ini.WriteBool(section, "StayOnTop", cb_STAYONTOP->isChecked());
    ini.WriteInteger(section, "Language", cbo_LANG->itemIndex());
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
