// Draws every picture of the program and writes them below the resources
// folder given on the command line. The output is committed; run this again
// after changing a drawing:  build/tools/makepictures resources

#include "pictures/BitmapFile.h"
#include "pictures/PixelTools.h"
#include "pictures/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

namespace
{
using namespace Pictures;

// Pairs a file path with a deferred producer: nothing is drawn or encoded until main calls make,
// so an exception from one drawing fails only that file.
struct Output
{
    QString path; // relative to the resources folder
    std::function<QByteArray()> make;
};

// Encodes into an in-memory buffer and returns the written bytes. A quality of -1 keeps the
// writer's default. On failure it throws a runtime_error carrying the writer's message, which main
// reports and counts against that file.
QByteArray encodeWith(const QImage& image, const char* format, int quality = -1)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    // Baseline JPEG: plain sequential scans.
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    if (!writer.write(image))
        throw std::runtime_error(writer.errorString().toStdString());
    return buffer.data();
}

// Converting to RGB32 first drops any alpha before the JPEG writer sees the image.
QByteArray jpeg(const QImage& image)
{
    return encodeWith(image.convertToFormat(QImage::Format_RGB32), "jpg", 95);
}

QByteArray bmp24(const QImage& image)
{
    return encodeBmp(image, 24);
}

// The key colour is handed to toExactPalette together with the picture. encodeBmp then throws if
// the result is not Indexed8 or has more than 256 colours.
QByteArray bmp8(const QImage& image, QRgb key)
{
    return encodeBmp(toExactPalette(image, {key}), 8);
}

// The glyph_*.bmp entries give their drawings to encodeBmp at 4 bits unconverted, so those
// drawings must already be Indexed8 with at most 16 colours or the file fails.
std::vector<Output> outputs()
{
    return {
        {"pictures/w_bar.bmp", [] { return bmp24(titleBar()); }},
        {"pictures/w_close_on.bmp", [] { return bmp24(closeButton(true)); }},
        {"pictures/w_close_off.bmp", [] { return bmp24(closeButton(false)); }},
        {"pictures/w_min_on.bmp", [] { return bmp24(minimiseButton(true)); }},
        {"pictures/w_min_off.bmp", [] { return bmp24(minimiseButton(false)); }},
        {"pictures/qrvl_icon.bmp", [] { return bmp24(programIcon()); }},
        {"pictures/stat0.bmp", [] { return bmp24(statusLamp(qRgb(255, 255, 255), qRgb(119, 119, 119))); }},
        {"pictures/stat1.bmp", [] { return bmp24(statusLamp(qRgb(4, 226, 4), qRgb(4, 146, 4))); }},
        {"pictures/stat2.bmp", [] { return bmp24(statusLamp(qRgb(228, 2, 4), qRgb(148, 2, 4))); }},
        {"pictures/banner.jpg", [] { return jpeg(banner()); }},
        {"pictures/glyph_about.bmp", [] { return bmp24(aboutGlyph()); }},
        {"pictures/glyph_exit.bmp", [] { return bmp24(exitGlyph()); }},
        {"pictures/glyph_help.bmp", [] { return bmp24(helpGlyph()); }},
        {"pictures/glyph_open.bmp", [] { return encodeBmp(openGlyph(), 4); }},
        {"pictures/glyph_refresh.bmp", [] { return encodeBmp(refreshGlyph(), 4); }},
        {"pictures/glyph_save.bmp", [] { return encodeBmp(saveGlyph(), 4); }},
        {"pictures/glyph_copy.bmp", [] { return encodeBmp(copyGlyph(), 4); }},
        {"pictures/glyph_compare.bmp", [] { return encodeBmp(compareGlyph(), 4); }},
        {"pictures/info_strip.jpg", [] { return jpeg(infoStrip()); }},
        {"pictures/info_hp.bmp", [] { return bmp8(homePageGlyph(), Magenta); }},
        {"pictures/info_mail.bmp", [] { return bmp8(mailGlyph(), Magenta); }},
        {"pictures/info_donate.jpg", [] { return jpeg(donateButton()); }},
        {"icons/quarvel.ico", [] { return encodeIco(programIcon(), Magenta); }},
    };
}

// The desktop's icons, in the sizes of the hicolor theme, named after the
// application ID.
std::vector<Output> desktopIcons()
{
    const QString name = QStringLiteral(QUARVEL_APP_ID);
    std::vector<Output> icons;
    // Each size fills %1 twice and then the application ID fills %2: a size of 48 gives
    // icons/hicolor/48x48/apps/<ID>.png.
    for (const int size : DesktopIconSizes) {
        // size is captured by value, so each lambda draws its own size after the loop has ended.
        icons.push_back({QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(name),
                         [size] { return encodeWith(programIconLarge(size), "png"); }});
    }
    icons.push_back({QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(name), [] { return programIconSvg(); }});
    return icons;
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts are needed, a screen is not.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is created before the argument check so the drawings have fonts when they
    // run.
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures <resources folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));

    // A failed file is counted and the loop goes on, so one broken drawing does not stop the
    // others from being written.
    int failures = 0;
    std::vector<Output> all = outputs();
    // The desktop icons are moved in after the fixed list and written in that order.
    for (Output& icon : desktopIcons())
        all.push_back(std::move(icon));
    for (const Output& output : all) {
        const QString path = root.filePath(output.path);
        try {
            // writeFile returns false when the file cannot be opened or committed; that becomes an
            // exception so it is reported like an encoding error.
            if (!writeFile(path, output.make()))
                throw std::runtime_error("cannot write the file");
            std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(QDir::toNativeSeparators(path)), e.what());
            ++failures;
        }
    }
    // Exits with 1 if any file failed, even when all the others were written.
    return failures == 0 ? 0 : 1;
}
