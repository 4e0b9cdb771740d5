#include "QuarvelMain.h"

#include "Exception.h"
#include "TApplication.h"
#include "WindowRules.h"
#include "frmMain.h"

#include <memory>

namespace
{
std::unique_ptr<Tfrm_MAIN> CreateMainForm(TApplication& app)
{
    std::unique_ptr<Tfrm_MAIN> form;
    try {
        // The constructor stores itself in frm_MAIN before it builds anything.
        form = std::make_unique<Tfrm_MAIN>();
    } catch (...) {
        // The object is gone: nothing may name it any more.
        frm_MAIN = nullptr;
        throw;
    }
    try {
        form->FormCreate();
    } catch (...) {
        // Start-up goes on with whatever FormCreate has done.
        app.HandleCurrentException();
    }
    app.SetMainWindow(form->Handle());
    return form;
}
} // namespace

int QuarvelMain(TApplication& app)
{
    InitMainUnitGlobals();
    try {
        app.SetTitle(ApplicationTitle);
        const std::unique_ptr<Tfrm_MAIN> form = CreateMainForm(app);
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
