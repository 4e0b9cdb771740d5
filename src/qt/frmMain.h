#pragma once

#include "MainView.h"
#include "MainWindow.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>

class QDropEvent;
class TBevel;
class TFlatButton;
class TFlatCheckBox;
class TFlatComboBox;
class TFlatEdit;
class TImage;
class TLabel;
class TOpenDialog;
class TPanel;
class TShape;

// The main window: a frameless window with its own title bar, the checksum
// panel and the configuration panel. Its handlers are the core's
// (TMainWindow, MainWindow.cpp); this class builds the controls, forwards
// their events and implements the view the handlers talk to. Files by
// concern: frmMain.cpp (life cycle, drops), frmMainLayout.cpp (the form),
// frmMainEvents.cpp (events to handlers, moving by the title bar),
// frmMainView.cpp (the view).
class Tfrm_MAIN final : public QWidget, private IMainView, public TMainWindow
{
    Q_OBJECT

public:
    explicit Tfrm_MAIN(QWidget* parent = nullptr);
    ~Tfrm_MAIN() override;

    // Controls, named as in the form description.
    TOpenDialog* OpenDialog1 = nullptr;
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

    // The window's stay-on-top mode (the original's form style).
    void SetStayOnTop(bool on);
    bool StayOnTop() const;

    // Puts a control in front of its siblings of the same kind: a picture,
    // label or shape never rises above a panel or a flat control.
    static void BringToFront(QWidget* control);

    // Test seam: the folder the form's pictures are loaded from (with its
    // trailing delimiter); empty restores the built-in pictures.
    static void SetPictureFolder(const QString& folder);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    // Reads the dropped name and hands it to WMDropFiles.
    void TakeDrop(QDropEvent* event);
    void BuildForm();
    void BindControls();
    void BindEvents();
    void MoveWindow();
    QWidget* ControlNamed(const char* control) const;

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

    // Pointer-follow fallback when the windowing system offers no move.
    bool m_dragging = false;
    QPoint m_dragOffset;
    std::optional<QPoint> m_pressedAt; // global, of the last press on the title bar
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern Tfrm_MAIN* frm_MAIN;

// Sets the unit's globals (AppDir, CurrentFile, MsgTable) from the program's own folder.
void InitMainUnitGlobals();
