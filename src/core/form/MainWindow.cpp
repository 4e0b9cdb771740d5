/*
 * Runs the main form's behaviour and reaches the window only through the IMainView reference it
 * keeps, so the view must outlive it. Opening or dropping a file goes through TakeFile into
 * GetMD5, which clears the checksum field, sets the buttons through the digest rules, lets the
 * processing panel paint, then hashes CurrentFile. Comparing and field edits drive the lamp, whose
 * accessible description follows the shown language. Every handler shares AppDir, CurrentFile and
 * MsgTable: AppDir locates the settings and the manual, and FormCreate fills MsgTable before any
 * message is shown.
 */
#include "MainWindow.h"

#include "AccessibleNames.h"
#include "ChecksumFile.h"
#include "FilePath.h"
#include "IniFile.h"
#include "Md5.h"
#include "PathDelim.h"
#include "SettingsLocation.h"
#include "TickCount.h"
#include "WindowRules.h"

#include <exception>

std::string AppDir;
std::string CurrentFile;
TMsgTable MsgTable;

void InitMainUnitGlobals(const std::string& programFolder)
{
    static bool done = false; // the unit's set-up runs once per process
    if (done)
        return;
    done = true;
    // A folder without a trailing delimiter gets one, so "C:\Prog" becomes "C:\Prog\" where
    // PathDelim is a backslash; an empty folder becomes the delimiter alone.
    AppDir = programFolder;
    if (AppDir.empty() || AppDir.back() != PathDelim)
        AppDir += PathDelim;
    // Until a file is chosen, the open dialog's starting folder comes from the program's folder.
    CurrentFile = AppDir;
    MsgTable = TMsgTable{};
}

namespace
{
// The lamp's three pictures, which all say its state.
constexpr const char* LampPictures[] = {"img_STAT0", "img_STAT1", "img_STAT2"};
// How long the processing notice gets to paint before the digest takes the thread.
constexpr std::int32_t NoticeMilliseconds = 20;
} // namespace

TMainWindow::TMainWindow(IMainView& view)
    : m_view(view)
{
}

// ---------------------------------------------------------------------------
// Start-up and close

void TMainWindow::FormCreate()
{
    // The message table is filled first because ChangeLanguage and every later outcome message
    // read it.
    FillMsgTable(MsgTable);
    // Language 0 is applied before ReadSettings so each control has its texts even when the stored
    // language is -1, which the second call ignores.
    ChangeLanguage(0);
    ReadSettings();
    ChangeLanguage(m_view.ComboItemIndex("cbo_LANG"));
    // The keyboard starts at the top of the tab order.
    const std::vector<const TControlDesc*> chain = TabChain(MainFormDesc());
    // A form with nothing in its tab order gets no initial focus.
    if (!chain.empty())
        m_view.FocusControl(chain.front()->name);
}

void TMainWindow::FormClose()
{
    // The program can always be quit: a settings file that cannot be written
    // is reported, and the window still closes.
    try {
        WriteSettings();
    } catch (const std::exception& e) {
        m_view.ShowException(e.what());
    } catch (...) {
        // An exception of any other type reaches the view with an empty text.
        m_view.ShowException({});
    }
}

void TMainWindow::ReadSettings()
{
    const SettingsLocation location(AppDir, ProcessEnvironment);
    // Settings are read from ReadPath but written to WritePath, which need not be the same file.
    TIniFile ini(location.ReadPath());
    ini.UpdateFile();
    const TFormDesc& form = MainFormDesc();
    const TFormPoint screen = m_view.ScreenSize();
    // Missing keys fall back to the window centred on the current screen: a 1920 x 1080 screen and
    // a 400 x 300 form give left 760, top 390.
    const TWindowSettings settings =
        ReadWindowSettings(ini, DefaultWindowSettings(screen.x, screen.y, form.width, form.height));
    m_view.MoveWindowTo(settings.left, settings.top);
    m_view.SetWindowStayOnTop(settings.stayOnTop);
    m_view.SetCheckBoxChecked("cb_STAYONTOP", settings.stayOnTop);
    // The index may be -1 from LanguageItemIndex, which leaves no language selected.
    m_view.SetComboItemIndex("cbo_LANG", settings.language);
}

void TMainWindow::WriteSettings()
{
    const SettingsLocation location(AppDir, ProcessEnvironment);
    TIniFile ini(location.WritePath());
    ini.UpdateFile();
    const TFormPoint at = m_view.WindowPosition();
    TWindowSettings settings;
    settings.left = at.x;
    settings.top = at.y;
    // What is saved is what the controls show at closing, not the values read at start-up.
    settings.stayOnTop = m_view.CheckBoxChecked("cb_STAYONTOP");
    settings.language = m_view.ComboItemIndex("cbo_LANG");
    WriteWindowSettings(ini, settings);
}

// ---------------------------------------------------------------------------
// File choice and checksum

void TMainWindow::cmd_OPENClick()
{
    const TFileChoice choice = m_view.AskOpenFileName(ExtractFilePath(CurrentFile));
    switch (choice.kind) {
        case TFileChoice::Kind::Cancelled: return;
        case TFileChoice::Kind::Chosen: TakeFile(choice.path, TFileSource::Dialog); return;
        // A refused choice reports the same message as a failed checksum.
        case TFileChoice::Kind::Refused: ShowOutcome(TOutcome::ChecksumFailed); return;
    }
}

void TMainWindow::WMDropFiles(const std::string& fileName)
{
    if (!fileName.empty())
        TakeFile(fileName, TFileSource::Drop);
}

void TMainWindow::TakeFile(const std::string& path, TFileSource source)
{
    const TFileInfo info = FileInfoFor(path, source);
    m_view.SetPathCaption("lbl_FILE", info.file);
    m_view.SetPathCaption("lbl_FILESIZE2", info.size);
    // CurrentFile changes before GetMD5 hashes it, and a failed digest does not restore the old
    // path, so Refresh retries the new file.
    CurrentFile = path;
    GetMD5();
}

void TMainWindow::GetMD5()
{
    try {
        // Clearing an empty field raises no change, yet it counts as one.
        if (ChangeHandlerNeedsCall(m_view.FieldText("txt_MD5")))
            txt_MD5Change();
        else
            m_view.SetFieldText("txt_MD5", {});
        // Each rule gets the buttons' current state read back from the view and returns the new
        // state to apply.
        ApplyButtons(AtDigestStart(ReadButtons()));
        m_view.PaintControlNow("pan_PROCESSING");
        // Let the notice paint before the digest takes the thread.
        const std::uint32_t start = GetTickCount();
        // Messages are pumped for 20 milliseconds so the panel actually paints before the digest
        // blocks the thread.
        while (TicksSince(start, GetTickCount()) < NoticeMilliseconds)
            m_view.ProcessMessages();
        // An exception from here or any earlier step lands in the catch, which restores the
        // buttons through the failure rule and reports the failure.
        const TMD5Digest digest = MD5File(CurrentFile);
        m_view.SetFieldText("txt_MD5", ShownChecksum(digest));
        ApplyButtons(AfterDigest(ReadButtons()));
    } catch (...) {
        ApplyButtons(AfterDigestFailed(ReadButtons()));
        ShowOutcome(TOutcome::ChecksumFailed);
    }
}

void TMainWindow::cmd_REFRESHClick()
{
    GetMD5();
}

void TMainWindow::cmd_COPYClick()
{
    m_view.CopyFieldToClipboard("txt_MD5");
}

void TMainWindow::cmd_INSERTClick()
{
    m_view.PasteClipboardIntoField("txt_COMPAREMD5");
}

void TMainWindow::cmd_SAVEClick()
{
    const std::string checksum = m_view.FieldText("txt_MD5");
    // A checksum the rule rejects is left unsaved without any message.
    if (!CanSaveChecksum(checksum))
        return;
    // Never into the file whose checksum it is.
    if (SaveChecksumLine(CurrentFile, checksum))
        ShowOutcome(TOutcome::FileCreated, SavedFileDetail(ChecksumFileName(CurrentFile)));
    else
        ShowOutcome(TOutcome::FileNotCreated);
}

void TMainWindow::cmd_COMPAREClick()
{
    // The typed or pasted checksum is compared with the computed one; the lamp changes before the
    // message box appears.
    const bool equal = ChecksumsEqual(m_view.FieldText("txt_COMPAREMD5"), m_view.FieldText("txt_MD5"));
    ShowLamp(CompareLamp(equal));
    ShowOutcome(CompareOutcome(equal));
}

void TMainWindow::txt_MD5Change()
{
    // An edited checksum no longer matches any earlier comparison, so the buttons are re-derived
    // and the lamp returns to neutral.
    ApplyButtons(AfterChecksumFieldChange(ReadButtons()));
    ShowLamp(TLamp::Neutral);
}

void TMainWindow::txt_COMPAREMD5Change()
{
    ShowLamp(TLamp::Neutral);
}

void TMainWindow::ShowOutcome(TOutcome outcome, const std::string& nativeDetail)
{
    // The language is the one the combo box shows at this moment.
    m_view.ShowMessage(MessageFor(MsgTable, outcome, m_view.ComboItemIndex("cbo_LANG")), nativeDetail);
}

// ReadButtons and ApplyButtons cover the same five buttons and the processing panel, so each rule
// round-trips the whole state.
TChecksumButtons TMainWindow::ReadButtons() const
{
    TChecksumButtons buttons;
    buttons.refresh = m_view.ControlEnabled("cmd_REFRESH");
    buttons.save = m_view.ControlEnabled("cmd_SAVE");
    buttons.copy = m_view.ControlEnabled("cmd_COPY");
    buttons.compare = m_view.ControlEnabled("cmd_COMPARE");
    buttons.insert = m_view.ControlEnabled("cmd_INSERT");
    buttons.processing = m_view.ControlVisible("pan_PROCESSING");
    return buttons;
}

void TMainWindow::ApplyButtons(const TChecksumButtons& buttons)
{
    m_view.SetControlEnabled("cmd_REFRESH", buttons.refresh);
    m_view.SetControlEnabled("cmd_SAVE", buttons.save);
    m_view.SetControlEnabled("cmd_COPY", buttons.copy);
    m_view.SetControlEnabled("cmd_COMPARE", buttons.compare);
    m_view.SetControlEnabled("cmd_INSERT", buttons.insert);
    m_view.SetControlVisible("pan_PROCESSING", buttons.processing);
}

void TMainWindow::ShowLamp(TLamp lamp)
{
    // The lamp's picture is brought to the front, and m_lamp is stored before DescribeLamp reads
    // it.
    m_view.BringControlToFront(LampControl(lamp));
    m_lamp = lamp;
    DescribeLamp();
}

void TMainWindow::DescribeLamp()
{
    // The colour alone says nothing to a screen reader.
    const std::string state = LampDescription(m_lamp, m_shownLanguage);
    // All three pictures get the same description, whichever of them is in front.
    for (const char* picture : LampPictures)
        m_view.SetAccessibleDescription(picture, state);
}

// ---------------------------------------------------------------------------
// Language

void TMainWindow::ChangeLanguage(int lang)
{
    // An index that names no language, such as -1, changes nothing, not even m_shownLanguage.
    if (!IsLanguage(lang))
        return;
    const TLanguage language = LanguageOrEnglish(lang);
    for (const TLanguageText& entry : LanguageTexts) {
        const std::string text = entry.text(lang);
        if (entry.property == TTextProperty::Caption)
            m_view.SetCaption(entry.control, text);
        else
            m_view.SetHint(entry.control, text);
        // Captions and hints take the raw index, while accessible names take the language resolved
        // through LanguageOrEnglish.
        m_view.SetAccessibleName(entry.control, AccessibleName(MainFormDesc(), entry.control, language));
    }
    m_view.SetOpenDialogTexts(OpenDialogTexts(lang));
    // m_shownLanguage is set before DescribeLamp so the lamp's description comes out in the new
    // language.
    m_shownLanguage = language;
    DescribeLamp();
}

void TMainWindow::cbo_LANGClick()
{
    ChangeLanguage(m_view.ComboItemIndex("cbo_LANG"));
}

// ---------------------------------------------------------------------------
// Title bar

void TMainWindow::cmd_EXITClick()
{
    m_view.CloseWindow();
}

void TMainWindow::img_W_CLOSE_ONClick()
{
    m_view.CloseWindow();
}

void TMainWindow::img_W_CLOSE_OFFMouseMove()
{
    // Moving over the OFF picture hides it; moving over the bar or the top panel shows it again
    // through ShowCloseAndMinimize.
    m_view.SetControlVisible("img_W_CLOSE_OFF", false);
}

void TMainWindow::img_W_MIN_OFFMouseMove()
{
    m_view.SetControlVisible("img_W_MIN_OFF", false);
}

void TMainWindow::img_W_BARMouseMove()
{
    ShowCloseAndMinimize();
}

void TMainWindow::pan_TOPMouseMove()
{
    ShowCloseAndMinimize();
}

void TMainWindow::ShowCloseAndMinimize()
{
    m_view.SetControlVisible("img_W_CLOSE_OFF", true);
    m_view.SetControlVisible("img_W_MIN_OFF", true);
}

void TMainWindow::img_W_MIN_ONClick()
{
    // Normal again first, so the restored window shows the normal picture.
    m_view.SetControlVisible("img_W_MIN_OFF", true);
    m_view.MinimizeApplication();
}

void TMainWindow::img_W_BARMouseDown(TMouseButton button)
{
    // Only the left button drags the window.
    if (button == TMouseButton::Left)
        m_view.MoveWindowWithPointer();
}

void TMainWindow::lbl_TITLEMouseDown(TMouseButton button)
{
    if (button == TMouseButton::Left)
        m_view.MoveWindowWithPointer();
}

// ---------------------------------------------------------------------------
// Info window and manual

void TMainWindow::cmd_ABOUTClick()
{
    m_view.ShowInfoWindow();
}

void TMainWindow::cmd_HELPClick()
{
    // The manual's box reads the same in every language.
    const auto notFound = [this] { m_view.ShowMessage(FixedMessage(TOutcome::ManualMissing), {}); };
    // notFound is handed to the view and is also shown here when OpenDocument returns false or
    // throws.
    bool opened = false;
    try {
        // Beside the program, wherever it was started from.
        opened = m_view.OpenDocument(AppDir + ManualFileName, notFound);
    } catch (...) {
        opened = false;
    }
    if (!opened)
        notFound();
}
