#pragma once

#include "MainView.h"
#include "MainWindow.h"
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
// panel and the configuration panel. Its handlers are the core's
// (TMainWindow, MainWindow.cpp); this class builds the controls, forwards
// their events and implements the view the handlers talk to. Files by
// concern: frmMain.cpp (life cycle, messages, drops), frmMainLayout.cpp (the
// form), frmMainEvents.cpp (events to handlers, moving by the title bar),
// frmMainView.cpp (the view).
class Tfrm_MAIN final : public TForm, private IMainView, public TMainWindow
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

    // The window's Close(): FormClose, then the window goes and the loop ends.
    void Close();
    // The window's stay-on-top mode (the original's form style).
    void SetStayOnTop(bool on);
    bool StayOnTop() const;
    // The window's place on the screen while it is not minimised.
    POINT Position() const;
    void SetPosition(int left, int top);

    // Handles a files-dropped message (also for tests, with a drop made by
    // hand): reads the first name and hands it to the core's WMDropFiles.
    void WMDropFiles(HDROP drop);
    using TMainWindow::WMDropFiles;

private:
    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint(HWND hwnd);
    void OnClose(HWND hwnd);
    void OnDestroy(HWND hwnd);
    void OnDropFiles(HWND hwnd, HDROP drop);
    void OnActivate(HWND hwnd, UINT state, HWND other, BOOL minimized);

    void BuildForm();
    void BindEvents();
    void MoveWindow();
    TControl& ControlNamed(const char* control) const;

    // IMainView
    void SetCaption(const char* control, const std::string& utf8) override;
    void SetPathCaption(const char* control, const std::string& native) override;
    void SetHint(const char* control, const std::string& utf8) override;
    void SetAccessibleName(const char* control, const std::string& utf8) override;
    void SetAccessibleDescription(const char* control, const std::string& utf8) override;
    std::string FieldText(const char* control) const override;
    void SetFieldText(const char* control, const std::string& text) override;
    void CopyFieldToClipboard(const char* control) override;
    void PasteClipboardIntoField(const char* control) override;
    bool ControlEnabled(const char* control) const override;
    void SetControlEnabled(const char* control, bool enabled) override;
    bool ControlVisible(const char* control) const override;
    void SetControlVisible(const char* control, bool visible) override;
    void BringControlToFront(const char* control) override;
    void PaintControlNow(const char* control) override;
    void FocusControl(const char* control) override;
    int ComboItemIndex(const char* control) const override;
    void SetComboItemIndex(const char* control, int index) override;
    bool CheckBoxChecked(const char* control) const override;
    void SetCheckBoxChecked(const char* control, bool checked) override;
    TFormPoint WindowPosition() const override;
    void MoveWindowTo(int left, int top) override;
    void SetWindowStayOnTop(bool on) override;
    TFormPoint ScreenSize() const override;
    void CloseWindow() override;
    void MinimizeApplication() override;
    void MoveWindowWithPointer() override;
    void ShowInfoWindow() override;
    void ShowMessage(const TMessage& message, const std::string& nativeDetail) override;
    void ShowException(const std::string& message) override;
    void SetOpenDialogTexts(const TDialogTexts& utf8) override;
    TFileChoice AskOpenFileName(const std::string& initialDir) override;
    void ProcessMessages() override;
    bool OpenDocument(const std::string& nativePath, const std::function<void()>& onLaterFailure) override;

    bool m_closing = false;
    HWND m_focus = nullptr; // the control the keyboard comes back to when the window is activated
};

extern Tfrm_MAIN* frm_MAIN;

// Sets the unit's globals (AppDir, CurrentFile, MsgTable) from the program's own path.
void InitMainUnitGlobals();
