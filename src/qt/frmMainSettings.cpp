// Window position, stay-on-top mode and language, kept in qrvl.ini beside the
// program, or in the user's own folder when the program's folder is not ours to write.
#include "frmMain.h"

#include "Exception.h"
#include "IniFile.h"
#include "SettingsLocation.h"
#include "TApplication.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "WindowRules.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace
{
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
    const TWindowSettings settings =
        ReadWindowSettings(ini, DefaultWindowSettings(screen.width(), screen.height(), width(), height()));
    move(settings.left, settings.top);
    SetStayOnTop(settings.stayOnTop);
    cb_STAYONTOP->setChecked(settings.stayOnTop);
    cbo_LANG->setItemIndex(settings.language);
}

void Tfrm_MAIN::WriteSettings()
{
    TIniFile ini(FindSettings().WritePath());
    ini.UpdateFile();
    TWindowSettings settings;
    settings.left = x();
    settings.top = y();
    settings.stayOnTop = cb_STAYONTOP->isChecked();
    settings.language = cbo_LANG->itemIndex();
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
