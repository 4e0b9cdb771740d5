// The main window's form: built from its description in the core
// (MainForm.cpp), then every control is bound to its member by name.
#include "frmMain.h"

#include "FormBuilder.h"
#include "TBevel.h"
#include "TFlatButton.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TOpenDialog.h"
#include "TPanel.h"
#include "TShape.h"

#include <QCoreApplication>

// The order matters: the window flags and position come from the form description before the
// controls exist, and BindControls runs last because it looks up, by name, controls that
// BuildControls has just created.
void Tfrm_MAIN::BuildForm()
{
    const TFormDesc& form = MainFormDesc();
    // setWindowFlags replaces every flag at once, so stay-on-top is added or removed afterwards on
    // its own, taking its value from the form description.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowFlag(Qt::WindowStaysOnTopHint, form.stayOnTop);
    BuildWindow(this, form);
    // The form's caption shows only in lbl_TITLE; the taskbar and window
    // lists name the application.
    setWindowTitle(QCoreApplication::applicationName());
    move(form.left, form.top);
    BuildControls(this, form);
    BindControls();
}

// Hands the folder to SetFormPictureFolder, which is where the form's pictures are then taken
// from.
void Tfrm_MAIN::SetPictureFolder(const QString& folder)
{
    SetFormPictureFolder(folder);
}

void Tfrm_MAIN::BindControls()
{
    // Each member used by the handlers needs its own line here: a control added to the form
    // description stays unreachable through its member until it is bound.
    QUARVEL_BIND(OpenDialog1);
    QUARVEL_BIND(pan_MAIN);
    QUARVEL_BIND(pan_TOP);
    QUARVEL_BIND(img_STAT2);
    QUARVEL_BIND(img_STAT1);
    QUARVEL_BIND(lbl_HASH1);
    QUARVEL_BIND(txt_MD5);
    QUARVEL_BIND(lbl_FILEDATA);
    QUARVEL_BIND(Shape1);
    QUARVEL_BIND(lbl_FILE);
    QUARVEL_BIND(lbl_FILESIZE);
    QUARVEL_BIND(lbl_FILESIZE2);
    QUARVEL_BIND(cmd_OPEN);
    QUARVEL_BIND(cmd_REFRESH);
    QUARVEL_BIND(cmd_SAVE);
    QUARVEL_BIND(cmd_COPY);
    QUARVEL_BIND(lbl_HASH2);
    QUARVEL_BIND(txt_COMPAREMD5);
    QUARVEL_BIND(cmd_COMPARE);
    QUARVEL_BIND(cmd_INSERT);
    QUARVEL_BIND(img_STAT0);
    QUARVEL_BIND(pan_PROCESSING);
    QUARVEL_BIND(lbl_PROC1);
    QUARVEL_BIND(lbl_PROC2);
    QUARVEL_BIND(pan_BOTTOM);
    QUARVEL_BIND(lbl_CONFIG);
    QUARVEL_BIND(lbl_LANG);
    QUARVEL_BIND(cbo_LANG);
    QUARVEL_BIND(cb_STAYONTOP);
    QUARVEL_BIND(cmd_ABOUT);
    QUARVEL_BIND(cmd_EXIT);
    QUARVEL_BIND(Shape2);
    QUARVEL_BIND(Bevel1);
    QUARVEL_BIND(cmd_HELP);
    QUARVEL_BIND(Bevel2);
    QUARVEL_BIND(img_W_BAR);
    QUARVEL_BIND(img_W_CLOSE_OFF);
    QUARVEL_BIND(img_W_CLOSE_ON);
    QUARVEL_BIND(img_W_MIN_ON);
    QUARVEL_BIND(Shape3);
    QUARVEL_BIND(img_W_MIN_OFF);
    QUARVEL_BIND(lbl_TITLE);
    QUARVEL_BIND(img_QRVL_ICON);
    QUARVEL_BIND(Image1);
}
