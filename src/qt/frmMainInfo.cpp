// The info window and the manual.
#include "frmMain.h"

#include "MessageBox.h"
#include "Shell.h"
#include "WindowRules.h"
#include "frmInfo.h"

#include <memory>

void Tfrm_MAIN::cmd_ABOUTClick()
{
    // A fresh window for every opening, gone again when it closes or fails.
    auto info = std::make_unique<Tfrm_INFO>(this);
    info->ShowModal();
}

void Tfrm_MAIN::cmd_HELPClick()
{
    // The manual's box reads the same in every language.
    const auto notFound = [] { MessageBox::Show(FixedMessage(TOutcome::ManualMissing)); };
    bool opened = false;
    try {
        // Beside the program, wherever it was started from.
        opened = Shell::Open(AppDir + QLatin1String(ManualFileName), notFound);
    } catch (...) {
        opened = false;
    }
    if (!opened)
        notFound();
}
