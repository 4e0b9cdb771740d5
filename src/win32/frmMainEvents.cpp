// The controls' events, each to its handler; and moving the frameless
// window by its title bar.
#include "frmMain.h"

#include "TApplication.h"
#include "TFlatButton.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"

namespace
{
// The button of a WM_xBUTTONDOWN message.
TMouseButton MouseButton(UINT message)
{
    switch (message) {
        case WM_LBUTTONDOWN: return TMouseButton::Left;
        case WM_RBUTTONDOWN: return TMouseButton::Right;
        default: return TMouseButton::Middle;
    }
}
} // namespace

void Tfrm_MAIN::BindEvents()
{
    cmd_EXIT->OnClick = [this] { cmd_EXITClick(); };
    cmd_OPEN->OnClick = [this] { cmd_OPENClick(); };
    cmd_COPY->OnClick = [this] { cmd_COPYClick(); };
    cmd_SAVE->OnClick = [this] { cmd_SAVEClick(); };
    cmd_REFRESH->OnClick = [this] { cmd_REFRESHClick(); };
    cmd_COMPARE->OnClick = [this] { cmd_COMPAREClick(); };
    cmd_ABOUT->OnClick = [this] { cmd_ABOUTClick(); };
    cmd_INSERT->OnClick = [this] { cmd_INSERTClick(); };
    cmd_HELP->OnClick = [this] { cmd_HELPClick(); };
    cbo_LANG->OnClick = [this] { cbo_LANGClick(); };
    txt_MD5->OnChange = [this] { txt_MD5Change(); };
    txt_COMPAREMD5->OnChange = [this] { txt_COMPAREMD5Change(); };
    img_W_CLOSE_OFF->OnMouseMove = [this] { img_W_CLOSE_OFFMouseMove(); };
    img_W_BAR->OnMouseMove = [this] { img_W_BARMouseMove(); };
    img_W_CLOSE_ON->OnClick = [this] { img_W_CLOSE_ONClick(); };
    img_W_MIN_OFF->OnMouseMove = [this] { img_W_MIN_OFFMouseMove(); };
    img_W_MIN_ON->OnClick = [this] { img_W_MIN_ONClick(); };
    pan_TOP->OnMouseMove = [this] { pan_TOPMouseMove(); };
    img_W_BAR->OnMouseDown = [this](UINT message) { img_W_BARMouseDown(MouseButton(message)); };
    lbl_TITLE->OnMouseDown = [this](UINT message) { lbl_TITLEMouseDown(MouseButton(message)); };
}

void Tfrm_MAIN::MoveWindow()
{
    // The system moves the window with the pointer, as if its caption were
    // dragged, and returns when the button is let go.
    ReleaseCapture();
    SendMessageA(frm_MAIN->Handle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}
