#pragma once

#include "MainRules.h"
#include "MsgTable.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>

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
// panel and the configuration panel. Its handlers live in files by concern:
// frmMain.cpp (life cycle, drops), frmMainLayout.cpp (the form),
// frmMainChrome.cpp (title bar), frmMainChecksum.cpp (file choice, checksum,
// compare, checksum files), frmMainLanguage.cpp, frmMainSettings.cpp,
// frmMainInfo.cpp (info window, manual).
class Tfrm_MAIN final : public QWidget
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
    void img_W_BARMouseDown(Qt::MouseButton button);
    void lbl_TITLEMouseDown(Qt::MouseButton button);
    void cmd_HELPClick();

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
    void WMDropFiles(QDropEvent* event);
    void BuildForm();
    void BindControls();
    void BindEvents();
    void MoveWindow();
    void ReadSettings();
    void WriteSettings();
    // The message of an outcome in the language the combo box shows; detail follows its text.
    void ShowMessage(TOutcome outcome, const QString& detail = QString());
    // The checksum buttons and the processing notice, as the decisions see them.
    TChecksumButtons ReadButtons() const;
    void ApplyButtons(const TChecksumButtons& buttons);
    // Puts one picture of the status lamp in front and says its state.
    void ShowLamp(TLamp lamp);
    // The lamp's state for screen readers, in the language of the texts shown.
    void DescribeLamp();
    // What lbl_FILE and lbl_FILESIZE2 show for a file that came in this way.
    void ShowFileInfo(const std::string& path, TFileSource source);

    TLamp m_lamp = TLamp::Neutral;
    TLanguage m_shownLanguage = TLanguage::English; // of the last ChangeLanguage
    // Pointer-follow fallback when the windowing system offers no move.
    bool m_dragging = false;
    QPoint m_dragOffset;
    std::optional<QPoint> m_pressedAt; // global, of the last press on the title bar
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Globals of the main window's unit.
extern Tfrm_MAIN* frm_MAIN;
extern QString AppDir; // the program's folder, with a trailing delimiter
// The file whose checksum is shown, as the file system's bytes (a QString
// cannot carry every name); AppDir until one is chosen.
extern std::string CurrentFile;
extern TMsgTable MsgTable;

// Sets AppDir and CurrentFile from the program's own path.
void InitMainUnitGlobals();
