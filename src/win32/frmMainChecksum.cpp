// The checksum workflow: choosing or dropping a file, computing and showing
// its checksum, copying, comparing, and appending it to the checksum file.
#include "frmMain.h"

#include "Ansi.h"
#include "ChecksumFile.h"
#include "FileDialog.h"
#include "Md5.h"
#include "MessageBox.h"
#include "Paths.h"
#include "TApplication.h"
#include "TFlatButton.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TickCount.h"

#include <vector>

void Tfrm_MAIN::ShowMessage(TOutcome outcome, const std::string& detail)
{
    // The language is the one the combo box shows at this moment. The texts
    // are written in UTF-8; the detail is a path in the ANSI code page already.
    const TMessage message = MessageFor(MsgTable, outcome, cbo_LANG->ItemIndex());
    MessageBox::Show(Utf8ToAnsi(message.text) + detail, Utf8ToAnsi(message.caption), message.flags);
}

TChecksumButtons Tfrm_MAIN::ChecksumButtons() const
{
    TChecksumButtons buttons;
    buttons.refresh = cmd_REFRESH->Enabled();
    buttons.save = cmd_SAVE->Enabled();
    buttons.copy = cmd_COPY->Enabled();
    buttons.compare = cmd_COMPARE->Enabled();
    buttons.insert = cmd_INSERT->Enabled();
    buttons.processing = pan_PROCESSING->Visible();
    return buttons;
}

void Tfrm_MAIN::ShowChecksumButtons(const TChecksumButtons& buttons)
{
    cmd_REFRESH->SetEnabled(buttons.refresh);
    cmd_SAVE->SetEnabled(buttons.save);
    cmd_COPY->SetEnabled(buttons.copy);
    cmd_COMPARE->SetEnabled(buttons.compare);
    cmd_INSERT->SetEnabled(buttons.insert);
    pan_PROCESSING->SetVisible(buttons.processing);
}

void Tfrm_MAIN::ShowLamp(TLamp lamp)
{
    Control<TImage>(LampControl(lamp))->BringToFront();
}

void Tfrm_MAIN::GetMD5()
{
    try {
        if (ChangeHandlerNeedsCall(txt_MD5->Text()))
            txt_MD5Change(); // clearing an empty field still counts as a change
        else
            txt_MD5->Clear();
        ShowChecksumButtons(AtDigestStart(ChecksumButtons()));
        UpdateWindow(pan_PROCESSING->Handle());
        // Let the notice paint before the digest takes the thread.
        const std::uint32_t start = GetTickCount();
        while (TicksSince(start, GetTickCount()) < 20)
            Application->ProcessMessages();
        const TMD5Digest digest = MD5File(CurrentFile);
        txt_MD5->SetText(ShownChecksum(digest));
        ShowChecksumButtons(AfterDigest(ChecksumButtons()));
    } catch (...) {
        ShowChecksumButtons(AfterDigestFailed(ChecksumButtons()));
        ShowMessage(TOutcome::ChecksumFailed);
    }
}

void Tfrm_MAIN::cmd_REFRESHClick()
{
    GetMD5();
}

void Tfrm_MAIN::cmd_COPYClick()
{
    txt_MD5->SelectAll();
    txt_MD5->CopyToClipboard();
}

void Tfrm_MAIN::cmd_INSERTClick()
{
    txt_COMPAREMD5->Clear();
    txt_COMPAREMD5->PasteFromClipboard();
}

void Tfrm_MAIN::cmd_COMPAREClick()
{
    const bool equal = ChecksumsEqual(txt_COMPAREMD5->Text(), txt_MD5->Text());
    ShowLamp(CompareLamp(equal));
    ShowMessage(CompareOutcome(equal));
}

void Tfrm_MAIN::txt_MD5Change()
{
    ShowChecksumButtons(AfterChecksumFieldChange(ChecksumButtons()));
    ShowLamp(TLamp::Neutral);
}

void Tfrm_MAIN::txt_COMPAREMD5Change()
{
    ShowLamp(TLamp::Neutral);
}

void Tfrm_MAIN::TakeFile(const std::string& path, TFileSource source)
{
    const TFileInfo info = FileInfoFor(path, source);
    lbl_FILE->SetCaption(info.file);
    lbl_FILESIZE2->SetCaption(info.size);
    CurrentFile = path;
    GetMD5();
}

void Tfrm_MAIN::cmd_OPENClick()
{
    const auto chosen =
        FileDialog::GetOpenFileName(m_hwnd, OpenDialog1.Filter, OpenDialog1.Title, ExtractFilePath(CurrentFile));
    if (chosen)
        TakeFile(*chosen, TFileSource::Dialog);
}

void Tfrm_MAIN::WMDropFiles(HDROP drop)
{
    // The first name, read whole: its length first, then the name, however long.
    const UINT length = DragQueryFileA(drop, 0, nullptr, 0);
    std::vector<char> name(static_cast<std::size_t>(length) + 1, '\0');
    const UINT read = DragQueryFileA(drop, 0, name.data(), length + 1);
    DragFinish(drop);
    if (read == 0)
        return;
    TakeFile(std::string(name.data(), read), TFileSource::Drop);
}

void Tfrm_MAIN::cmd_SAVEClick()
{
    const std::string checksum = txt_MD5->Text();
    if (!CanSaveChecksum(checksum))
        return;
    const std::string target = ChecksumFileName(CurrentFile);
    const std::string line = ChecksumFileLine(checksum, CurrentFile);
    if (WriteToTextFile(target, line, true))
        ShowMessage(TOutcome::FileCreated, SavedFileDetail(target));
    else
        ShowMessage(TOutcome::FileNotCreated);
}
