// The main window built from its form description.
#include "frmMain.h"

#include "TBevel.h"
#include "TFlatButton.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TShape.h"
#include "WindowRules.h"

void Tfrm_MAIN::BuildForm()
{
    // ReadSettings reads m_desc later for the window's width and height, to work out the default
    // position. So the pointer must stay set for the window's life.
    m_desc = &MainFormDesc();
    // A pop-up without a frame, with a taskbar entry that minimises and closes.
    // The taskbar and window lists show the application's title; the version
    // shows in lbl_TITLE only.
    const DWORD exStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT | (m_desc->stayOnTop ? WS_EX_TOPMOST : 0);
    // The description's stay-on-top mode only applies from creation. ReadSettings then sets the
    // saved mode over it.
    CreateFormWindow(WindowClassName, ApplicationTitle, WS_POPUP | WS_MINIMIZEBOX | WS_SYSMENU | WS_CLIPCHILDREN,
                     exStyle, nullptr);
    // Build makes the controls from the description. Only after this can the lookups below find
    // them.
    Build(*m_desc);

    // Each pointer is fetched by its name in the description, so the names here must match it
    // exactly. BindEvents and every handler go through these pointers, which is why the
    // constructor calls BuildForm before BindEvents.
    pan_MAIN = Control<TPanel>("pan_MAIN");
    pan_TOP = Control<TPanel>("pan_TOP");
    img_STAT2 = Control<TImage>("img_STAT2");
    img_STAT1 = Control<TImage>("img_STAT1");
    lbl_HASH1 = Control<TLabel>("lbl_HASH1");
    txt_MD5 = Control<TFlatEdit>("txt_MD5");
    lbl_FILEDATA = Control<TLabel>("lbl_FILEDATA");
    Shape1 = Control<TShape>("Shape1");
    lbl_FILE = Control<TLabel>("lbl_FILE");
    lbl_FILESIZE = Control<TLabel>("lbl_FILESIZE");
    lbl_FILESIZE2 = Control<TLabel>("lbl_FILESIZE2");
    cmd_OPEN = Control<TFlatButton>("cmd_OPEN");
    cmd_REFRESH = Control<TFlatButton>("cmd_REFRESH");
    cmd_SAVE = Control<TFlatButton>("cmd_SAVE");
    cmd_COPY = Control<TFlatButton>("cmd_COPY");
    lbl_HASH2 = Control<TLabel>("lbl_HASH2");
    txt_COMPAREMD5 = Control<TFlatEdit>("txt_COMPAREMD5");
    cmd_COMPARE = Control<TFlatButton>("cmd_COMPARE");
    cmd_INSERT = Control<TFlatButton>("cmd_INSERT");
    img_STAT0 = Control<TImage>("img_STAT0");
    pan_PROCESSING = Control<TPanel>("pan_PROCESSING");
    lbl_PROC1 = Control<TLabel>("lbl_PROC1");
    lbl_PROC2 = Control<TLabel>("lbl_PROC2");
    pan_BOTTOM = Control<TPanel>("pan_BOTTOM");
    lbl_CONFIG = Control<TLabel>("lbl_CONFIG");
    lbl_LANG = Control<TLabel>("lbl_LANG");
    cbo_LANG = Control<TFlatComboBox>("cbo_LANG");
    cb_STAYONTOP = Control<TFlatCheckBox>("cb_STAYONTOP");
    cmd_ABOUT = Control<TFlatButton>("cmd_ABOUT");
    cmd_EXIT = Control<TFlatButton>("cmd_EXIT");
    Shape2 = Control<TShape>("Shape2");
    Bevel1 = Control<TBevel>("Bevel1");
    cmd_HELP = Control<TFlatButton>("cmd_HELP");
    Bevel2 = Control<TBevel>("Bevel2");
    img_W_BAR = Control<TImage>("img_W_BAR");
    img_W_CLOSE_OFF = Control<TImage>("img_W_CLOSE_OFF");
    img_W_CLOSE_ON = Control<TImage>("img_W_CLOSE_ON");
    img_W_MIN_ON = Control<TImage>("img_W_MIN_ON");
    Shape3 = Control<TShape>("Shape3");
    img_W_MIN_OFF = Control<TImage>("img_W_MIN_OFF");
    lbl_TITLE = Control<TLabel>("lbl_TITLE");
    img_QRVL_ICON = Control<TImage>("img_QRVL_ICON");
    Image1 = Control<TImage>("Image1");
}
