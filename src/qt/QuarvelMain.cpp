#include "QuarvelMain.h"

#include "TApplication.h"
#include "WindowRules.h"
#include "frmMain.h"

void CreateMainForm()
{
    try {
        // The constructor stores itself in frm_MAIN before it builds anything.
        new Tfrm_MAIN;
    } catch (...) {
        // The object is gone: nothing may name it any more.
        frm_MAIN = nullptr;
        throw;
    }
    Application->SetMainForm(frm_MAIN);
    try {
        frm_MAIN->FormCreate();
    } catch (...) {
        // Start-up goes on with whatever FormCreate has done.
        Application->HandleCurrentException();
    }
}

int QuarvelMain(TApplication& app)
{
    InitMainUnitGlobals();
    try {
        app.SetTitle(QString::fromLatin1(ApplicationTitle));
        // Ties the window to its menu entry (and, on Wayland, is its app ID).
        QGuiApplication::setDesktopFileName(QStringLiteral(QUARVEL_APP_ID));
        app.setWindowIcon(TApplication::ProgramIcon());
        CreateMainForm();
        app.Run();
    } catch (...) {
        app.HandleCurrentException();
    }
    delete frm_MAIN;
    return 0;
}
