#include "TApplication.h"
#include "frmMain.h"

#include <QIcon>

namespace {
void CreateMainForm()
{
    // The constructor stores itself in frm_MAIN; a failure there ends start-up.
    auto* form = new Tfrm_MAIN;
    Application->SetMainForm(form);
    try {
        form->FormCreate();
    } catch (...) {
        // Start-up goes on with whatever FormCreate has done.
        Application->HandleCurrentException();
    }
}
} // namespace

int main(int argc, char* argv[])
{
    // No arguments are read; Qt's own are left to Qt.
    TApplication app(argc, argv);
    InitMainUnitGlobals();
    try {
        app.SetTitle(QStringLiteral("Quarvel"));
        app.setWindowIcon(QIcon(QStringLiteral(":/icons/quarvel.ico")));
        CreateMainForm();
        app.Run();
    } catch (const std::exception& e) {
        app.ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        app.ShowException(QString());
    }
    delete frm_MAIN;
    return 0;
}
