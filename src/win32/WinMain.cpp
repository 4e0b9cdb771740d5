// Program entry of quarvel.exe.
#include "Exception.h"
#include "TApplication.h"
#include "WindowRules.h"
#include "frmMain.h"

#include <memory>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    InitMainUnitGlobals();
    TApplication app(instance);
    try {
        app.SetTitle(ApplicationTitle);
        std::unique_ptr<Tfrm_MAIN> form;
        try {
            form = std::make_unique<Tfrm_MAIN>();
        } catch (...) {
            frm_MAIN = nullptr;
            throw;
        }
        // An exception from FormCreate is shown, and the window still opens.
        try {
            form->FormCreate();
        } catch (...) {
            app.HandleCurrentException();
        }
        app.SetMainWindow(form->Handle());
        app.Run();
    } catch (const Exception& e) {
        app.ShowException(e.what());
    } catch (...) {
        // Anything else shows as an exception with an empty message.
        try {
            throw Exception("");
        } catch (const Exception& e) {
            app.ShowException(e.what());
        }
    }
    return 0;
}
