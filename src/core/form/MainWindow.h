#pragma once

// The main window's behaviour: every handler of the form, written once for
// both window layers. A layer builds the controls, implements IMainView and
// forwards each event to the handler of the same name; the handlers decide
// and talk back through the view only.

#include "Language.h"
#include "LanguageTexts.h"
#include "MainRules.h"
#include "MainView.h"
#include "MsgTable.h"

#include <string>

// Globals of the main window's unit.
extern std::string AppDir;      // the program's folder, with a trailing delimiter
extern std::string CurrentFile; // the file whose checksum is shown; AppDir until one is chosen
extern TMsgTable MsgTable;

// Sets AppDir (the program's folder, its delimiter added where missing) and
// CurrentFile, and empties MsgTable: once per process, later calls do nothing.
void InitMainUnitGlobals(const std::string& programFolder);

enum class TMouseButton { Left, Right, Middle };

class TMainWindow
{
public:
    explicit TMainWindow(IMainView& view);
    virtual ~TMainWindow() = default;

    TMainWindow(const TMainWindow&) = delete;
    TMainWindow& operator=(const TMainWindow&) = delete;

    // Start-up and close.
    void FormCreate();
    void FormClose();

    // File choice and checksum.
    void cmd_OPENClick();
    void WMDropFiles(const std::string& fileName);
    void GetMD5();
    void cmd_REFRESHClick();
    void cmd_COPYClick();
    void cmd_SAVEClick();
    void cmd_INSERTClick();
    void cmd_COMPAREClick();
    void txt_MD5Change();
    void txt_COMPAREMD5Change();

    // Language.
    void ChangeLanguage(int lang);
    void cbo_LANGClick();

    // Title bar.
    void cmd_EXITClick();
    void img_W_CLOSE_ONClick();
    void img_W_CLOSE_OFFMouseMove();
    void img_W_MIN_OFFMouseMove();
    void img_W_MIN_ONClick();
    void img_W_BARMouseMove();
    void pan_TOPMouseMove();
    void img_W_BARMouseDown(TMouseButton button);
    void lbl_TITLEMouseDown(TMouseButton button);

    // Info window and manual.
    void cmd_ABOUTClick();
    void cmd_HELPClick();

    // What the lamp shows, and in which language the texts are.
    TLamp Lamp() const { return m_lamp; }
    TLanguage ShownLanguage() const { return m_shownLanguage; }

private:
    void TakeFile(const std::string& path, TFileSource source);
    void ReadSettings();
    void WriteSettings();
    void ShowOutcome(TOutcome outcome, const std::string& nativeDetail = {});
    TChecksumButtons ReadButtons() const;
    void ApplyButtons(const TChecksumButtons& buttons);
    void ShowLamp(TLamp lamp);
    void DescribeLamp();
    void ShowCloseAndMinimize();

    IMainView& m_view;
    TLamp m_lamp = TLamp::Neutral;
    TLanguage m_shownLanguage = TLanguage::English; // of the last ChangeLanguage
};
