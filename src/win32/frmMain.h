#pragma once

#include "MainRules.h"
#include "MsgTable.h"
#include "TForm.h"

#include <string>

class TBevel;
class TFlatButton;
class TFlatCheckBox;
class TFlatComboBox;
class TFlatEdit;
class TImage;
class TLabel;
class TPanel;
class TShape;

// Filter and title of the open-file dialog (the form's OpenDialog1).
struct TOpenDialog
{
    std::string Filter;
    std::string Title;
};

// The main window: a frameless pop-up with its own title bar, the checksum
// panel and the configuration panel. Its handlers live in files by concern:
// frmMain.cpp (life cycle, messages, drops), frmMainLayout.cpp (the form),
// frmMainChrome.cpp (title bar), frmMainChecksum.cpp (file choice, checksum,
// compare, checksum files), frmMainLanguage.cpp, frmMainSettings.cpp,
// frmMainInfo.cpp (info window, manual).
class Tfrm_MAIN final : public TForm
{
public:
    static constexpr const char* WindowClassName = "Tfrm_MAIN";

    // Creates the window hidden, builds every control and registers for dropped files.
    Tfrm_MAIN();
    ~Tfrm_MAIN() override;

    // Controls, named as in the form description.
    TOpenDialog OpenDialog1;
    TPanel* pan_MAIN = nullptr;
    TPanel* pan_TOP = nullptr;
    TImage* img_STAT2 = nullptr;
    TImage* img_STAT1 = nullptr;
    TLabel* lbl_HASH1 = nullptr;
    TFlatEdit* txt_MD5 = nullptr;
    TLabel* lbl_FILEDATA = nullptr;
    TShape* Shape1 = nullptr;
    TLabel* lbl_FILE = nullptr;
    TLabel* lbl_FILESIZE = nullptr;
    TLabel* lbl_FILESIZE2 = nullptr;
    TFlatButton* cmd_OPEN = nullptr;
    TFlatButton* cmd_REFRESH = nullptr;
    TFlatButton* cmd_SAVE = nullptr;
    TFlatButton* cmd_COPY = nullptr;
    TLabel* lbl_HASH2 = nullptr;
    TFlatEdit* txt_COMPAREMD5 = nullptr;
    TFlatButton* cmd_COMPARE = nullptr;
    TFlatButton* cmd_INSERT = nullptr;
    TImage* img_STAT0 = nullptr;
    TPanel* pan_PROCESSING = nullptr;
    TLabel* lbl_PROC1 = nullptr;
    TLabel* lbl_PROC2 = nullptr;
    TPanel* pan_BOTTOM = nullptr;
    TLabel* lbl_CONFIG = nullptr;
    TLabel* lbl_LANG = nullptr;
    TFlatComboBox* cbo_LANG = nullptr;
    TFlatCheckBox* cb_STAYONTOP = nullptr;
    TFlatButton* cmd_ABOUT = nullptr;
    TFlatButton* cmd_EXIT = nullptr;
    TShape* Shape2 = nullptr;
    TBevel* Bevel1 = nullptr;
    TFlatButton* cmd_HELP = nullptr;
    TBevel* Bevel2 = nullptr;
    TImage* img_W_BAR = nullptr;
    TImage* img_W_CLOSE_OFF = nullptr;
    TImage* img_W_CLOSE_ON = nullptr;
    TImage* img_W_MIN_ON = nullptr;
    TShape* Shape3 = nullptr;
    TImage* img_W_MIN_OFF = nullptr;
    TLabel* lbl_TITLE = nullptr;
    TImage* img_QRVL_ICON = nullptr;
    TImage* Image1 = nullptr;

    // Handlers.
    void cmd_EXITClick();
    void cmd_OPENClick();
    void cmd_COPYClick();
    void cmd_SAVEClick();
    void GetMD5();
    void cmd_REFRESHClick();
    void cmd_COMPAREClick();
    void cmd_ABOUTClick();
    void ChangeLanguage(int lang);
    void FormCreate();
    void cbo_LANGClick();
    void txt_MD5Change();
    void FormClose();
    void cmd_INSERTClick();
    void txt_COMPAREMD5Change();
    void img_W_CLOSE_OFFMouseMove();
    void img_W_BARMouseMove();
    void img_W_CLOSE_ONClick();
    void img_W_MIN_OFFMouseMove();
    void img_W_MIN_ONClick();
    void pan_TOPMouseMove();
    void img_W_BARMouseDown(UINT button);
    void lbl_TITLEMouseDown(UINT button);
    void cmd_HELPClick();

    // The window's Close(): FormClose, then the window goes and the loop ends.
    void Close();
    // The window's stay-on-top mode (the original's form style).
    void SetStayOnTop(bool on);
    bool StayOnTop() const;
    // The window's place on the screen while it is not minimised.
    POINT Position() const;
    void SetPosition(int left, int top);

    // Handles a files-dropped message (also for tests, with a drop made by hand).
    void WMDropFiles(HDROP drop);

private:
    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint(HWND hwnd);
    void OnClose(HWND hwnd);
    void OnDestroy(HWND hwnd);
    void OnDropFiles(HWND hwnd, HDROP drop);

    void BuildForm();
    void BindEvents();
    void ShowChecksumButtons(const TChecksumButtons& buttons);
    TChecksumButtons ChecksumButtons() const;
    void MoveWindow();
    void ReadSettings();
    void WriteSettings();
    void TakeFile(const std::string& path, TFileSource source);
    void ShowMessage(TOutcome outcome, const std::string& detail = std::string());
    void ShowLamp(TLamp lamp);

    bool m_closing = false;
};

// Globals of the main window's unit.
extern Tfrm_MAIN* frm_MAIN;
extern std::string AppDir;      // the program's folder, with a trailing backslash
extern std::string CurrentFile; // the file whose checksum is shown; AppDir until one is chosen
extern TMsgTable MsgTable;

// Sets AppDir and CurrentFile from the program's own path (once per process).
void InitMainUnitGlobals();
