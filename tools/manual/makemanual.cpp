// Renders the manual to PDF: the source text plus pictures of the main window
// as the program itself draws it. Runs at build time on the offscreen platform.
//
//   makemanual <source.html> <output.pdf>
//
// The source refers to the pictures by name: fenster.png (the window after
// start) and fenster_pruefsumme.png (a checksum shown and compared).
#include "FileDialog.h"
#include "MessageBox.h"
#include "TApplication.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TLabel.h"
#include "Version.h"
#include "WindowRules.h"
#include "NativeText.h"
#include "frmMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace
{

struct Pictures
{
    QImage window;
    QImage withChecksum;
};

void Fail(const QString& message)
{
    std::fprintf(stderr, "makemanual: %s\n", qPrintable(message));
}

// The title bar is a blue picture: without it the window was drawn from
// missing resources.
bool LooksDrawn(const QImage& window)
{
    if (window.width() < 300 || window.height() < 30)
        return false;
    const QColor bar = window.pixelColor(250, 12);
    return bar.blue() > bar.red() + 60;
}

// The main window in German, once as started and once with a checksum compared.
// Its program folder is a temporary one, so no settings are read or written
// anywhere real, and message boxes only record.
bool TakePictures(Pictures& pictures)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        Fail(QStringLiteral("no temporary folder"));
        return false;
    }
    AppDir = ToNative(dir.path() + QDir::separator());
    CurrentFile = AppDir;
    MessageBox::setRecording(true);

    auto form = std::make_unique<Tfrm_MAIN>();
    form->FormCreate();
    form->cbo_LANG->setItemIndex(1);
    form->ChangeLanguage(1);
    form->show();
    Application->ProcessMessages();
    pictures.window = form->grab().toImage();

    const QString sample = dir.filePath(QStringLiteral("setup.exe"));
    QFile file(sample);
    if (!file.open(QIODevice::WriteOnly) || file.write("Quarvel sample file\n") < 0) {
        Fail(QStringLiteral("cannot write %1").arg(sample));
        return false;
    }
    file.close();
    FileDialog::setNextFileName(sample);
    form->cmd_OPENClick();
    const QString checksum = form->txt_MD5->text();
    if (checksum.size() != 32) {
        Fail(QStringLiteral("no checksum shown for %1").arg(sample));
        return false;
    }
    // The temporary folder's random name would make every build of the manual differ.
    form->lbl_FILE->setCaption(QStringLiteral("/home/anna/Downloads/setup.exe"));
    form->txt_COMPAREMD5->setText(checksum);
    form->cmd_COMPAREClick();
    Application->ProcessMessages();
    pictures.withChecksum = form->grab().toImage();
    MessageBox::takeRecords();
    if (!LooksDrawn(pictures.window) || !LooksDrawn(pictures.withChecksum)) {
        Fail(QStringLiteral("the window was drawn without its pictures"));
        return false;
    }
    return true;
}

void WritePdf(const QString& html, const Pictures& pictures, const QString& output)
{
    QTextDocument document;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(10);
    document.setDefaultFont(font);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("fenster.png")), pictures.window);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("fenster_pruefsumme.png")),
                         pictures.withChecksum);
    document.setHtml(html);

    QPdfWriter writer(output);
    writer.setTitle(QStringLiteral(QUARVEL_PRODUCT_AND_VERSION " \u2013 Handbuch"));
    writer.setCreator(QStringLiteral("Quarvel makemanual"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    document.print(&writer);
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.SetTitle(QString::fromLatin1(ApplicationTitle));
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        Fail(QStringLiteral("usage: makemanual <source.html> <output.pdf>"));
        return 2;
    }
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("cannot read %1").arg(args.at(1)));
        return 1;
    }
    // The source names the version by a placeholder: the program's version is set in one place.
    const QString html = QString::fromUtf8(source.readAll())
                             .replace(QStringLiteral("@QUARVEL_VERSION@"), QStringLiteral(QUARVEL_VERSION_TEXT));

    Pictures pictures;
    if (!TakePictures(pictures))
        return 1;

    const QString output = args.at(2);
    QFile::remove(output);
    WritePdf(html, pictures, output);
    if (QFileInfo(output).size() <= 0) {
        Fail(QStringLiteral("nothing written to %1").arg(output));
        return 1;
    }
    return 0;
}
