// The checksum workflow: choosing or dropping a file, computing and showing
// its checksum, copying, comparing, and appending it to the checksum file.
#include "frmMain.h"

#include "ChecksumFile.h"
#include "FileSizeText.h"
#include "Md5.h"
#include "MessageBox.h"
#include "ShortenPath.h"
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
#include <QUrl>

namespace {
// Paths go to the window-free code in the file system's encoding.
std::string ToStd(const QString& path)
{
    return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
}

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

void Tfrm_MAIN::ShowMessage(int textRow, int captionRow, unsigned flags, const QString& extra)
{
    // The language is the one the combo box shows at this moment.
    const QString text = QString::fromStdString(MsgText(MsgTable, textRow, cbo_LANG->itemIndex()));
    const QString caption = QString::fromStdString(MsgText(MsgTable, captionRow, cbo_LANG->itemIndex()));
    MessageBox::Show(text + extra, caption, flags);
}

void Tfrm_MAIN::GetMD5()
{
    try {
        if (txt_MD5->text().isEmpty())
            txt_MD5Change(); // clearing an empty field still counts as a change
        else
            txt_MD5->clear();
        // No line without a checksum may be copied or saved.
        cmd_COPY->setEnabled(false);
        cmd_SAVE->setEnabled(false);
        pan_PROCESSING->show();
        // Let the notice paint before the digest takes the thread.
        const std::uint32_t start = GetTickCount();
        while (TicksSince(start, GetTickCount()) < 20)
            Application->ProcessMessages();
        const TMD5Digest digest = MD5File(ToStd(CurrentFile));
        txt_MD5->setText(QString::fromStdString(MD5DigestToStr(digest)).toLower());
        pan_PROCESSING->hide();
        cmd_COPY->setEnabled(true);
        cmd_SAVE->setEnabled(true);
        cmd_REFRESH->setEnabled(true);
    } catch (...) {
        pan_PROCESSING->hide();
        ShowMessage(msgChecksumFailed, msgError, MessageBox::IconWarning);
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
    const QString wanted = txt_COMPAREMD5->text().toLower();
    const QString actual = txt_MD5->text().toLower();
    if (wanted == actual) {
        ShowLamp(img_STAT1);
        ShowMessage(msgHashEqual, msgInformation, MessageBox::IconInformation);
    } else {
        ShowLamp(img_STAT2);
        ShowMessage(msgHashNotEqual, msgWarning, MessageBox::IconWarning);
    }
}

void Tfrm_MAIN::ShowLamp(TImage* lamp)
{
    BringToFront(lamp);
    SetLampDescription(lamp);
}

void Tfrm_MAIN::SetLampDescription(TImage* lamp)
{
    // The colour alone says nothing to a screen reader.
    const QString state = lamp == img_STAT1 ? QStringLiteral("equal")
                        : lamp == img_STAT2 ? QStringLiteral("not equal")
                                            : QStringLiteral("neutral");
    for (TImage* picture : {img_STAT0, img_STAT1, img_STAT2})
        picture->setAccessibleDescription(state);
}

void Tfrm_MAIN::txt_MD5Change()
{
    cmd_COMPARE->setEnabled(true);
    cmd_INSERT->setEnabled(true);
    ShowLamp(img_STAT0);
}

void Tfrm_MAIN::txt_COMPAREMD5Change()
{
    ShowLamp(img_STAT0);
}

void Tfrm_MAIN::cmd_OPENClick()
{
    OpenDialog1->InitialDir = ExtractFilePath(CurrentFile);
    if (!OpenDialog1->Execute(this))
        return;
    const QString chosen = QDir::toNativeSeparators(OpenDialog1->FileName);
    lbl_FILE->setCaption(FromStd(ShortenPath(ToStd(chosen), 35)));
    lbl_FILESIZE2->setCaption(QString::fromStdString(FileSizeTextOf(ToStd(chosen), " Bytes")));
    CurrentFile = chosen;
    GetMD5();
}

void Tfrm_MAIN::WMDropFiles(QDropEvent* event)
{
    QString name;
    if (event->mimeData() && event->mimeData()->hasUrls()) {
        for (const QUrl& url : event->mimeData()->urls()) {
            if (url.isLocalFile()) {
                name = QDir::toNativeSeparators(url.toLocalFile());
                break;
            }
        }
    }
    if (name.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Finish the drop first, so the program the file came from is not held up
    // while the checksum is computed.
    QMetaObject::invokeMethod(this, [this, name] {
        lbl_FILE->setCaption(FromStd(ShortenPath(ToStd(name), 32)));
        lbl_FILESIZE2->setCaption(QString::fromStdString(FileSizeTextOf(ToStd(name), " Byte")));
        CurrentFile = name;
        GetMD5();
    }, Qt::QueuedConnection);
}

void Tfrm_MAIN::cmd_SAVEClick()
{
    if (txt_MD5->text().isEmpty())
        return;
    const std::string file = ToStd(CurrentFile);
    const std::string target = ChecksumFileName(file);
    const std::string line = ChecksumFileLine(txt_MD5->text().toStdString(), file);
    if (WriteToTextFile(target, line, true)) {
        const QString shown = FromStd(ShortenPath(target, 50));
        ShowMessage(msgFileCreated, msgFinished, MessageBox::IconInformation, QLatin1Char('\n') + shown);
    } else {
        ShowMessage(msgFileNotCreated, msgError, MessageBox::IconWarning);
    }
}
