// Renders the manual to PDF: the source text plus pictures of the main window
// as the program itself draws it. Runs at build time on the offscreen platform.
//
//   makemanual <source.html> <output.pdf> [linux|windows]
//
// One source serves both systems: the third argument (default linux) picks
// the system whose parts, paths and shortening the manual shows (ManualText.h).
//
// The source refers to the pictures by name: fenster.png (the window after
// start) and fenster_pruefsumme.png (a checksum shown and compared).
#include "FileDialog.h"
#include "MainRules.h"
#include "ManualText.h"
#include "MessageBox.h"
#include "TApplication.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TLabel.h"
#include "Version.h"
#include "WindowRules.h"
#include "NativeText.h"
#include "frmMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>
#include <exception>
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
bool TakePictures(Pictures& pictures, TManualSystem system)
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
    const std::string shown =
        ShortenedPath(SamplePath("Downloads/setup.exe", system), ShownPathWidth(TFileSource::Dialog), system);
    form->lbl_FILE->setCaption(QString::fromStdString(shown));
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

// The writer stamps the PDF with the time of the build. Reproducible builds
// set SOURCE_DATE_EPOCH (the time of the commit): that time goes in instead,
// written in as many bytes, so every offset in the file stays right.
bool StampCreationDate(const QString& output)
{
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (!ok)
        return true;
    QFile file(output);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray pdf = file.readAll();
    const QByteArray key("/CreationDate (D:");
    const qsizetype at = pdf.indexOf(key);
    const QByteArray stamp = QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).toString(u"yyyyMMddHHmmss").toLatin1();
    if (at < 0 || stamp.size() != 14 || pdf.mid(at + key.size() + 14, 2) != "Z)")
        return false;
    pdf.replace(at + key.size(), stamp.size(), stamp);
    return file.seek(0) && file.write(pdf) == pdf.size();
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
    // The font subsets are laid out through hash tables: with a seed of its
    // own each run, no two builds of the manual would be the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    TApplication app(argc, argv);
    app.SetTitle(QString::fromLatin1(ApplicationTitle));
    const QStringList args = app.arguments();
    const bool knownSystem = args.size() == 3
        || (args.size() == 4 && (args.at(3) == QLatin1String("linux") || args.at(3) == QLatin1String("windows")));
    if (!knownSystem) {
        Fail(QStringLiteral("usage: makemanual <source.html> <output.pdf> [linux|windows]"));
        return 2;
    }
    const TManualSystem system =
        args.size() == 4 && args.at(3) == QLatin1String("windows") ? TManualSystem::Windows : TManualSystem::Linux;
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("cannot read %1").arg(args.at(1)));
        return 1;
    }
    QString html;
    try {
        html = QString::fromStdString(ManualForSystem(source.readAll().toStdString(), system));
    } catch (const std::exception& e) {
        Fail(QStringLiteral("%1: %2").arg(args.at(1), QString::fromUtf8(e.what())));
        return 1;
    }

    Pictures pictures;
    if (!TakePictures(pictures, system))
        return 1;

    const QString output = args.at(2);
    QFile::remove(output);
    WritePdf(html, pictures, output);
    if (QFileInfo(output).size() <= 0) {
        Fail(QStringLiteral("nothing written to %1").arg(output));
        return 1;
    }
    if (!StampCreationDate(output)) {
        Fail(QStringLiteral("cannot set the time of SOURCE_DATE_EPOCH in %1").arg(output));
        return 1;
    }
    return 0;
}
