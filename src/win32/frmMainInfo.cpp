// The info window and the manual.
#include "frmMain.h"

#include "Ansi.h"
#include "MessageBox.h"
#include "Shell.h"
#include "WindowRules.h"
#include "frmInfo.h"

#include <memory>

void Tfrm_MAIN::cmd_ABOUTClick()
{
    // A fresh window for every opening, gone again when it closes or fails.
    auto info = std::make_unique<Tfrm_INFO>(m_hwnd);
    info->ShowModal();
}

void Tfrm_MAIN::cmd_HELPClick()
{
    bool opened = false;
    try {
        // Beside the program, wherever it was started from.
        opened = Shell::Open(AppDir + ManualFileName);
    } catch (...) {
        opened = false;
    }
    if (!opened) {
        const TMessage message = MessageFor(MsgTable, TOutcome::ManualMissing, 0);
        MessageBox::Show(Utf8ToAnsi(message.text), Utf8ToAnsi(message.caption), message.flags);
    }
}
