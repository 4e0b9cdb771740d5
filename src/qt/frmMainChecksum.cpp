// The checksum workflow: choosing or dropping a file, computing and showing
// its checksum, copying, comparing, and appending it to the checksum file.
#include "frmMain.h"

#include "ChecksumFile.h"
#include "FormBuilder.h"
#include "LocalFileName.h"
#include "Md5.h"
#include "MessageBox.h"
#include "TApplication.h"
#include "TFlatButton.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TOpenDialog.h"
#include "TPanel.h"
#include "TickCount.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>

namespace
{
QString FromStd(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The folder part of a path, with its trailing delimiter.
QString ExtractFilePath(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    return native.left(native.lastIndexOf(QDir::separator()) + 1);
}
} // namespace

void Tfrm_MAIN::ShowMessage(TOutcome outcome, const QString& detail)
{
    // The language is the one the combo box shows at this moment.
    MessageBox::Show(MessageFor(MsgTable, outcome, cbo_LANG->itemIndex()), detail);
}

TChecksumButtons Tfrm_MAIN::ReadButtons() const
{
    TChecksumButtons buttons;
    buttons.refresh = cmd_REFRESH->isEnabled();
    buttons.save = cmd_SAVE->isEnabled();
    buttons.copy = cmd_COPY->isEnabled();
    buttons.compare = cmd_COMPARE->isEnabled();
    buttons.insert = cmd_INSERT->isEnabled();
    buttons.processing = !pan_PROCESSING->isHidden();
    return buttons;
}

void Tfrm_MAIN::ApplyButtons(const TChecksumButtons& buttons)
{
    cmd_REFRESH->setEnabled(buttons.refresh);
    cmd_SAVE->setEnabled(buttons.save);
    cmd_COPY->setEnabled(buttons.copy);
    cmd_COMPARE->setEnabled(buttons.compare);
    cmd_INSERT->setEnabled(buttons.insert);
    pan_PROCESSING->setVisible(buttons.processing);
}

void Tfrm_MAIN::ShowLamp(TLamp lamp)
{
    BringToFront(FormControl<TImage>(this, LampControl(lamp)));
    m_lamp = lamp;
    DescribeLamp();
}

void Tfrm_MAIN::DescribeLamp()
{
    // The colour alone says nothing to a screen reader.
    const QString state = QString::fromUtf8(LampDescription(m_lamp, m_shownLanguage));
    for (TImage* picture : {img_STAT0, img_STAT1, img_STAT2})
        picture->setAccessibleDescription(state);
}

void Tfrm_MAIN::ShowFileInfo(const std::string& path, TFileSource source)
{
    const TFileInfo info = FileInfoFor(path, source);
    lbl_FILE->setCaption(FromStd(info.file));
    lbl_FILESIZE2->setCaption(QString::fromStdString(info.size));
}

void Tfrm_MAIN::GetMD5()
{
    try {
        // Clearing an empty field raises no change, yet it counts as one.
        if (ChangeHandlerNeedsCall(txt_MD5->text().toStdString()))
            txt_MD5Change();
        else
            txt_MD5->clear();
        ApplyButtons(AtDigestStart(ReadButtons()));
        // Let the notice paint before the digest takes the thread.
        const std::uint32_t start = GetTickCount();
        while (TicksSince(start, GetTickCount()) < 20)
            Application->ProcessMessages();
        const TMD5Digest digest = MD5File(CurrentFile);
        txt_MD5->setText(QString::fromStdString(ShownChecksum(digest)));
        ApplyButtons(AfterDigest(ReadButtons()));
    } catch (...) {
        ApplyButtons(AfterDigestFailed(ReadButtons()));
        ShowMessage(TOutcome::ChecksumFailed);
    }
}

void Tfrm_MAIN::cmd_REFRESHClick()
{
    GetMD5();
}

void Tfrm_MAIN::cmd_COPYClick()
{
    txt_MD5->selectAll();
    txt_MD5->copy();
}

void Tfrm_MAIN::cmd_INSERTClick()
{
    txt_COMPAREMD5->clear();
    txt_COMPAREMD5->paste();
}

void Tfrm_MAIN::cmd_COMPAREClick()
{
    const bool equal = ChecksumsEqual(txt_COMPAREMD5->text().toStdString(), txt_MD5->text().toStdString());
    ShowLamp(CompareLamp(equal));
    ShowMessage(CompareOutcome(equal));
}

void Tfrm_MAIN::txt_MD5Change()
{
    ApplyButtons(AfterChecksumFieldChange(ReadButtons()));
    ShowLamp(TLamp::Neutral);
}

void Tfrm_MAIN::txt_COMPAREMD5Change()
{
    ShowLamp(TLamp::Neutral);
}

void Tfrm_MAIN::cmd_OPENClick()
{
    OpenDialog1->InitialDir = ExtractFilePath(FromStd(CurrentFile));
    if (!OpenDialog1->Execute(this))
        return;
    // Never another file than the one chosen: a name the dialog cannot carry is refused.
    const std::optional<std::string> chosen = LocalFileName::FromDialog(OpenDialog1->FileName);
    if (!chosen) {
        ShowMessage(TOutcome::ChecksumFailed);
        return;
    }
    ShowFileInfo(*chosen, TFileSource::Dialog);
    CurrentFile = *chosen;
    GetMD5();
}

void Tfrm_MAIN::WMDropFiles(QDropEvent* event)
{
    // The name's own bytes: QUrl's text would turn bytes that are not UTF-8 into U+FFFD.
    const std::optional<std::string> dropped = LocalFileName::FirstDropped(event->mimeData());
    if (!dropped) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Finish the drop first, so the program the file came from is not held up
    // while the checksum is computed.
    QMetaObject::invokeMethod(
        this,
        [this, name = *dropped] {
            ShowFileInfo(name, TFileSource::Drop);
            CurrentFile = name;
            GetMD5();
        },
        Qt::QueuedConnection);
}

void Tfrm_MAIN::cmd_SAVEClick()
{
    if (!CanSaveChecksum(txt_MD5->text().toStdString()))
        return;
    const std::string target = ChecksumFileName(CurrentFile);
    const std::string line = ChecksumFileLine(txt_MD5->text().toStdString(), CurrentFile);
    if (WriteToTextFile(target, line, true))
        ShowMessage(TOutcome::FileCreated, FromStd(SavedFileDetail(target)));
    else
        ShowMessage(TOutcome::FileNotCreated);
}
