// The program's pictures: present in the resource file, in the formats,
// sizes and depths the windows are laid out for, and with backgrounds that
// are exactly their transparent colour.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <functional>
#include <optional>

namespace
{
// Selects which header check a picture gets: bitmapHeader for Bmp rows, baselineJpeg for Jpeg
// rows.
enum class Kind { Bmp, Jpeg };

// One expected picture under resources/pictures. Width, height and depth are the values its file
// header must carry, and key is the colour that must fill its background, or nullopt where no
// colour is keyed.
struct Picture
{
    const char* file;
    Kind kind;
    int width;
    int height;
    int bitsPerPixel;
    std::optional<QRgb> key;
};

// Opaque magenta in QRgb's 0xAARRGGBB layout. Pixels are compared only after OR-ing in 0xFF000000,
// so whatever alpha the decoder gives does not matter.
constexpr QRgb Magenta = 0xFFFF00FF;

// The desktop's icons: the sizes of the hicolor theme, named after the
// application ID.
constexpr int DesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Both %1 placeholders take the one argument, so size 48 gives
// "icons/hicolor/48x48/apps/org.example.Quarvel.png", relative to the resources folder.
QString desktopIconPath(int size)
{
    return QStringLiteral("icons/hicolor/%1x%1/apps/org.example.Quarvel.png").arg(size);
}
// Opaque silver, the key of most 4-bit glyphs; it is entry 7 of vgaPalette, so their palette check
// can hold.
constexpr QRgb Silver = 0xFFC0C0C0;

// Built once on first use; the file names double as QtTest row names and as the lookup key for
// pictureNamed.
const QList<Picture>& pictures()
{
    static const QList<Picture> all = {
        {"w_bar.bmp", Kind::Bmp, 924, 24, 24, std::nullopt},
        {"w_close_on.bmp", Kind::Bmp, 21, 21, 24, std::nullopt},
        {"w_close_off.bmp", Kind::Bmp, 21, 21, 24, std::nullopt},
        {"w_min_on.bmp", Kind::Bmp, 21, 21, 24, std::nullopt},
        {"w_min_off.bmp", Kind::Bmp, 21, 21, 24, std::nullopt},
        {"qrvl_icon.bmp", Kind::Bmp, 24, 24, 24, Magenta},
        {"stat0.bmp", Kind::Bmp, 10, 10, 24, Magenta},
        {"stat1.bmp", Kind::Bmp, 10, 10, 24, Magenta},
        {"stat2.bmp", Kind::Bmp, 10, 10, 24, Magenta},
        {"banner.jpg", Kind::Jpeg, 510, 40, 24, std::nullopt},
        {"glyph_about.bmp", Kind::Bmp, 24, 24, 24, Magenta},
        {"glyph_exit.bmp", Kind::Bmp, 24, 24, 24, Magenta},
        {"glyph_help.bmp", Kind::Bmp, 24, 24, 24, Magenta},
        {"glyph_open.bmp", Kind::Bmp, 16, 16, 4, Silver},
        {"glyph_refresh.bmp", Kind::Bmp, 16, 16, 4, Silver},
        {"glyph_save.bmp", Kind::Bmp, 16, 16, 4, Silver},
        {"glyph_copy.bmp", Kind::Bmp, 16, 16, 4, Silver},
        {"glyph_compare.bmp", Kind::Bmp, 16, 16, 4, Magenta},
        {"info_strip.jpg", Kind::Jpeg, 50, 170, 24, std::nullopt},
        {"info_hp.bmp", Kind::Bmp, 16, 16, 8, Magenta},
        {"info_mail.bmp", Kind::Bmp, 16, 16, 8, Magenta},
        {"info_donate.jpg", Kind::Jpeg, 80, 31, 24, std::nullopt},
    };
    return all;
}

const QList<QRgb>& vgaPalette()
{
    // The 16 colours in the standard VGA order; palette() requires every 4-bit bitmap's colour
    // table to match it entry by entry.
    static const QList<QRgb> palette = {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                                        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                                        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                                        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return palette;
}

quint32 le16(const QByteArray& b, int at)
{
    // Reads two bytes little-endian, going through quint8 so signed chars do not sign-extend;
    // bytes 0x36 0x00 give 54. The caller must keep at + 1 inside the array.
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8;
}

quint32 le32(const QByteArray& b, int at)
{
    // Two little-endian halves, the high one shifted by 16, so bytes 0x28 0 0 0 give 40.
    return le16(b, at) | le16(b, at + 2) << 16;
}

quint32 be16(const QByteArray& b, int at)
{
    // Big-endian, as JPEG segment lengths and frame sizes are stored.
    return quint32(quint8(b[at])) << 8 | quint32(quint8(b[at + 1]));
}

int luminance(QRgb c)
{
    // Weighted sum with weights 30, 59 and 11, so the result is scaled by 100: white is 25500 and
    // black is 0. It is only compared against itself, never against a fixed level.
    return qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11;
}

bool nearButNotEqual(QRgb c, QRgb key)
{
    // Forces opaque alpha so a decoded pixel compares with the key on RGB alone.
    c |= 0xFF000000;
    // True only for a colour whose every channel is within 39 of the key yet not equal to it.
    // Against magenta, (230, 10, 240) counts, while (255, 0, 255) and (180, 0, 255) do not.
    return c != key && qAbs(qRed(c) - qRed(key)) < 40 && qAbs(qGreen(c) - qGreen(key)) < 40
        && qAbs(qBlue(c) - qBlue(key)) < 40;
}

struct JpegFrame
{
    bool baseline = false;
    bool otherFrame = false; // progressive, lossless, arithmetic...
    int width = 0;
    int height = 0;
    int components = 0;
};

// Walks the marker segments up to the start of the scan.
JpegFrame readJpegFrame(const QByteArray& b)
{
    // The default frame has baseline false, so data that is not JPEG, or is empty, fails
    // baselineJpeg at its first check.
    JpegFrame frame;
    // Requires the SOI marker FF D8 at the start.
    if (b.size() < 4 || quint8(b[0]) != 0xFF || quint8(b[1]) != 0xD8)
        return frame;
    int at = 2;
    // Each segment is FF, a marker byte, then a big-endian length that counts its own two bytes.
    // The walk stops at the first byte that is not FF or when fewer than four bytes remain.
    while (at + 4 <= b.size() && quint8(b[at]) == 0xFF) {
        const int marker = quint8(b[at + 1]);
        const int length = int(be16(b, at + 2));
        // SOF0 layout after the length: precision at +4, height at +5, width at +7, component
        // count at +9. The size guard keeps those reads inside the data.
        if (marker == 0xC0 && at + 10 <= b.size()) {
            frame.baseline = true;
            frame.height = int(be16(b, at + 5));
            frame.width = int(be16(b, at + 7));
            frame.components = quint8(b[at + 9]);
        } else if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            frame.otherFrame = true;
        }
        // Start of scan: entropy-coded data follows and has no segment lengths to walk.
        if (marker == 0xDA)
            break;
        // Skips the marker pair plus the length, which already includes the two length bytes.
        at += 2 + length;
    }
    return frame;
}

void addPictureRows(const std::function<bool(const Picture&)>& wanted)
{
    // Adds one row per selected picture, named after its file. The caller must first have added a
    // QString column for the value.
    for (const Picture& picture : pictures())
        if (wanted(picture))
            QTest::newRow(picture.file) << QString::fromLatin1(picture.file);
}

// The mean difference of two pictures of one size, per pixel and channel.
double meanDifference(const QImage& a, const QImage& b)
{
    // The sum is 64-bit: a 256×256 image can sum to 256·256·4·255, about 67 million per image,
    // which is kept clear of int range.
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    // Averages over four channels and all pixels, so a picture that differs by 8 in alpha alone,
    // everywhere, gives 2.0. The caller must pass two images of one size, since b is read at a's
    // coordinates.
    return double(sum) / (4.0 * a.width() * a.height());
}

const Picture& pictureNamed(const QString& file)
{
    for (const Picture& picture : pictures())
        if (file == QLatin1String(picture.file))
            return picture;
    // qFatal aborts the test program, so callers never receive a reference without a matching
    // picture.
    qFatal("no such picture");
}
} // namespace

// Pulls the resources of the static GUI library into this program.
static void initQuarvelResources()
{
    // Must run before any ":/" path is opened; initTestCase calls it first.
    Q_INIT_RESOURCE(quarvel);
}

class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each slot below once per row added by its same-named _data slot; slots without
    // one run once.
    void initTestCase();

    void listedInResourceFile_data();
    void listedInResourceFile();
    void bitmapHeader_data();
    void bitmapHeader();
    void baselineJpeg_data();
    void baselineJpeg();
    void transparentBackground_data();
    void transparentBackground();
    void palette_data();
    void palette();
    void statusLamp_data();
    void statusLamp();
    void titleBarShading();
    void titleButton_data();
    void titleButton();
    void programIcon();
    void desktopIcon_data();
    void desktopIcon();
    void windowsResourceScript();

private:
    QByteArray sourceBytes(const QString& resourcePath) const;
    QImage picture(const QString& file) const;

    QString m_resources; // the source tree's resources folder
};

void tst_Pictures::initTestCase()
{
    initQuarvelResources();
    // The build names the source tree; without it nothing here would be checked.
    m_resources = QStringLiteral(QUARVEL_SOURCE_DIR "/resources/");
    // The path is printed on failure, so a wrong source directory shows at once.
    QVERIFY2(QFileInfo(m_resources + QStringLiteral("quarvel.qrc")).isFile(), qPrintable(m_resources));
}

// The committed file in the source tree.
QByteArray tst_Pictures::sourceBytes(const QString& resourcePath) const
{
    QFile file(m_resources + resourcePath);
    // An unreadable file gives an empty array; callers catch it through their size check or a null
    // image.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage tst_Pictures::picture(const QString& file) const
{
    // QImage guesses the format from the bytes; empty input gives a null image.
    return QImage::fromData(sourceBytes(QStringLiteral("pictures/") + file));
}

void tst_Pictures::listedInResourceFile_data()
{
    QTest::addColumn<QString>("path");
    // Paths are relative both to the resources folder and to the root of the built-in resources.
    for (const Picture& picture : pictures())
        QTest::newRow(picture.file) << QStringLiteral("pictures/") + QLatin1String(picture.file);
    for (const int size : DesktopIconSizes)
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size))) << desktopIconPath(size);
}

void tst_Pictures::listedInResourceFile()
{
    QFETCH(QString, path);

    // The qrc is parsed again for each row. A listed file missing on disk fails every row before
    // that row's own check.
    QFile qrc(m_resources + QStringLiteral("quarvel.qrc"));
    QVERIFY(qrc.open(QIODevice::ReadOnly));
    QSet<QString> listed;
    QXmlStreamReader xml(&qrc);
    QString prefix;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("qresource")) {
            // A qresource's prefix applies to every file element inside it, until the next
            // qresource.
            prefix = xml.attributes().value(QLatin1String("prefix")).toString();
        } else if (xml.name() == QLatin1String("file")) {
            const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
            // readElementText moves the reader past the end tag, so the next readNext continues
            // after this entry.
            const QString file = xml.readElementText();
            QVERIFY2(QFile::exists(m_resources + file), qPrintable(file + QStringLiteral(" is listed but missing")));
            // The alias, when present, replaces the file path in the resource name. cleanPath
            // folds doubled slashes: prefix "/" with "pictures/stat0.bmp" gives
            // "/pictures/stat0.bmp", matching '/' + path.
            QString name = QDir::cleanPath(prefix + QLatin1Char('/') + (alias.isEmpty() ? file : alias));
            listed.insert(name);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(listed.contains(QLatin1Char('/') + path), qPrintable(path + QStringLiteral(" is not in quarvel.qrc")));

    // What the program reads is the committed file.
    QFile built(QStringLiteral(":/") + path);
    // A file listed in the qrc but absent from the built resources means the build did not embed
    // it.
    QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(path + QStringLiteral(" is not built into the program")));
    // Byte equality with the source tree catches resources embedded from a stale file.
    QCOMPARE(built.readAll(), sourceBytes(path));
}

void tst_Pictures::bitmapHeader_data()
{
    QTest::addColumn<QString>("file");
    addPictureRows([](const Picture& p) { return p.kind == Kind::Bmp; });
}

void tst_Pictures::bitmapHeader()
{
    QFETCH(QString, file);
    const Picture& expected = pictureNamed(file);
    const QByteArray b = sourceBytes(QStringLiteral("pictures/") + file);
    // More than the 14-byte file header plus the 40-byte info header, so every fixed field below
    // can be read.
    QVERIFY2(b.size() > 54, "missing or truncated");

    // Offsets follow BITMAPFILEHEADER then BITMAPINFOHEADER: signature, file size at 2, pixel
    // offset at 10, header size at 14, width and height at 18 and 22, planes at 26, depth at 28,
    // compression at 30.
    QCOMPARE(b.left(2), QByteArray("BM"));
    QCOMPARE(le32(b, 2), quint32(b.size()));
    QCOMPARE(le32(b, 14), 40u); // BITMAPINFOHEADER
    QCOMPARE(qint32(le32(b, 18)), expected.width);
    QCOMPARE(qint32(le32(b, 22)), expected.height); // positive: bottom-up rows
    QCOMPARE(le16(b, 26), 1u);
    QCOMPARE(int(le16(b, 28)), expected.bitsPerPixel);
    QCOMPARE(le32(b, 30), 0u); // uncompressed

    // Depths up to 8 must carry a full colour table of 2^depth four-byte entries; deeper pictures
    // carry none.
    const int paletteEntries = expected.bitsPerPixel <= 8 ? (1 << expected.bitsPerPixel) : 0;
    // Rows are padded to whole 32-bit words. At 21 px and 24 bits, (504 + 31) / 32 = 16 words, a
    // 64-byte row of 63 data bytes and 1 pad byte.
    const int stride = ((expected.width * expected.bitsPerPixel + 31) / 32) * 4;
    QCOMPARE(int(le32(b, 10)), 54 + 4 * paletteEntries);
    // No trailing or missing bytes. A 16×16 4-bit glyph must be exactly 54 + 64 + 8·16 = 246
    // bytes.
    QCOMPARE(b.size(), 54 + 4 * paletteEntries + stride * expected.height);

    const QImage image = QImage::fromData(b);
    QCOMPARE(image.size(), QSize(expected.width, expected.height));
}

void tst_Pictures::baselineJpeg_data()
{
    QTest::addColumn<QString>("file");
    addPictureRows([](const Picture& p) { return p.kind == Kind::Jpeg; });
}

void tst_Pictures::baselineJpeg()
{
    QFETCH(QString, file);
    const Picture& expected = pictureNamed(file);
    const JpegFrame frame = readJpegFrame(sourceBytes(QStringLiteral("pictures/") + file));
    // Both conditions are needed: a file with an SOF0 followed by some other frame type would pass
    // the first alone.
    QVERIFY2(frame.baseline, "no baseline frame (SOF0)");
    QVERIFY2(!frame.otherFrame, "a non-baseline frame is present");
    // Three components, a colour picture rather than greyscale.
    QCOMPARE(frame.components, 3);
    QCOMPARE(frame.width, expected.width);
    QCOMPARE(frame.height, expected.height);
}

void tst_Pictures::transparentBackground_data()
{
    QTest::addColumn<QString>("file");
    addPictureRows([](const Picture& p) { return p.key.has_value(); });
}

void tst_Pictures::transparentBackground()
{
    QFETCH(QString, file);
    // Rows exist only for pictures with a key, so the optional is never empty here.
    const QRgb key = *pictureNamed(file).key;
    const QImage image = picture(file);
    QVERIFY(!image.isNull());

    // The bottom-left pixel names the transparent colour.
    QCOMPARE(image.pixel(0, image.height() - 1) | 0xFF000000, key);

    // Counts exact key pixels while checking, in the same pass, that no pixel sits within the
    // fringe tolerance of the key.
    int keyed = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if ((c | 0xFF000000) == key)
                ++keyed;
            // A blend into the key would show as a coloured fringe.
            QVERIFY2(!nearButNotEqual(c, key), qPrintable(QStringLiteral("fringe pixel at %1,%2").arg(x).arg(y)));
        }
    }
    const int all = image.width() * image.height();
    // Integer bounds: a 10×10 lamp needs between 10 and 80 key pixels.
    QVERIFY2(keyed >= all / 10, "hardly any background");
    QVERIFY2(keyed <= all * 8 / 10, "hardly any picture");
}

void tst_Pictures::palette_data()
{
    QTest::addColumn<QString>("file");
    addPictureRows([](const Picture& p) { return p.bitsPerPixel <= 8; });
}

void tst_Pictures::palette()
{
    QFETCH(QString, file);
    const Picture& expected = pictureNamed(file);
    const QByteArray b = sourceBytes(QStringLiteral("pictures/") + file);
    // The colour table starts right after the 54 header bytes, and all 2^depth entries must be
    // present.
    QVERIFY(b.size() >= 54 + 4 * (1 << expected.bitsPerPixel));

    QList<QRgb> colours;
    for (int i = 0; i < (1 << expected.bitsPerPixel); ++i) {
        const int at = 54 + 4 * i;
        // Entries are stored blue, green, red, reserved, hence the reversed byte order.
        colours.append(qRgb(quint8(b[at + 2]), quint8(b[at + 1]), quint8(b[at])));
    }
    // 4-bit pictures must use the VGA palette exactly and in order. 8-bit ones only need the key
    // somewhere in their table.
    if (expected.bitsPerPixel == 4)
        QCOMPARE(colours, vgaPalette());
    else
        QVERIFY(colours.contains(*expected.key));
}

void tst_Pictures::statusLamp_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRgb>("fill");
    QTest::addColumn<QRgb>("ring");
    // Fill is the lamp's inner colour and ring its outline, one row per lamp state.
    QTest::newRow("neutral") << QStringLiteral("stat0.bmp") << qRgb(255, 255, 255) << qRgb(119, 119, 119);
    QTest::newRow("equal") << QStringLiteral("stat1.bmp") << qRgb(4, 226, 4) << qRgb(4, 146, 4);
    QTest::newRow("different") << QStringLiteral("stat2.bmp") << qRgb(228, 2, 4) << qRgb(148, 2, 4);
}

void tst_Pictures::statusLamp()
{
    QFETCH(QString, file);
    QFETCH(QRgb, fill);
    QFETCH(QRgb, ring);
    const QImage image = picture(file);
    QVERIFY(!image.isNull());

    // The four centre pixels of the 10×10 lamp; alpha is forced opaque before comparing.
    for (const QPoint centre : {QPoint(4, 4), QPoint(5, 4), QPoint(4, 5), QPoint(5, 5)})
        QCOMPARE(image.pixel(centre) | 0xFF000000, fill);
    // The rim runs through the middle of each edge; the corners stay clear.
    for (const QPoint rim : {QPoint(0, 4), QPoint(9, 5), QPoint(4, 0), QPoint(5, 9)})
        QCOMPARE(image.pixel(rim) | 0xFF000000, ring);
    // The corners must be the key, magenta, which all three lamps use.
    for (const QPoint corner : {QPoint(0, 0), QPoint(9, 0), QPoint(0, 9), QPoint(9, 9)})
        QCOMPARE(image.pixel(corner) | 0xFF000000, Magenta);
}

void tst_Pictures::titleBarShading()
{
    // Every pixel in a row must equal its first pixel exactly, alpha included, at columns 1, 496
    // and the last.
    const QImage bar = picture(QStringLiteral("w_bar.bmp"));
    QVERIFY(!bar.isNull());
    for (int y = 0; y < bar.height(); ++y)
        for (int x : {1, 496, bar.width() - 1})
            QCOMPARE(bar.pixel(x, y), bar.pixel(0, y)); // shaded only from top to bottom
    // The bottom row, the darkest, is pinned to one fixed blue.
    QCOMPARE(bar.pixel(0, bar.height() - 1) | 0xFF000000, qRgb(44, 85, 177));
    // Luminance may only stay the same or fall from each row to the next.
    for (int y = 1; y < bar.height(); ++y)
        QVERIFY2(luminance(bar.pixel(0, y)) <= luminance(bar.pixel(0, y - 1)),
                 qPrintable(QStringLiteral("row %1 is lighter than the row above").arg(y)));
    // A strict drop from top to bottom, so a flat bar of one colour fails.
    QVERIFY(luminance(bar.pixel(0, 0)) > luminance(bar.pixel(0, bar.height() - 1)));
}

void tst_Pictures::titleButton_data()
{
    QTest::addColumn<QString>("file");
    // The test runs both ways round: each look also serves as the other look's pair.
    QTest::addColumn<QString>("pair"); // the other look of the same button
    QTest::addColumn<bool>("hot");
    QTest::addColumn<bool>("red");
    QTest::addColumn<QPoint>("symbol"); // a pixel of the white symbol
    QTest::newRow("close hot") << QStringLiteral("w_close_on.bmp") << QStringLiteral("w_close_off.bmp") << true << true
                               << QPoint(10, 10);
    QTest::newRow("close") << QStringLiteral("w_close_off.bmp") << QStringLiteral("w_close_on.bmp") << false << true
                           << QPoint(10, 10);
    QTest::newRow("minimise hot") << QStringLiteral("w_min_on.bmp") << QStringLiteral("w_min_off.bmp") << true << false
                                  << QPoint(10, 15);
    QTest::newRow("minimise") << QStringLiteral("w_min_off.bmp") << QStringLiteral("w_min_on.bmp") << false << false
                              << QPoint(10, 15);
}

void tst_Pictures::titleButton()
{
    QFETCH(QString, file);
    QFETCH(QString, pair);
    QFETCH(bool, hot);
    QFETCH(bool, red);
    QFETCH(QPoint, symbol);
    const QImage button = picture(file);
    const QImage other = picture(pair);
    const QImage bar = picture(QStringLiteral("w_bar.bmp"));
    QVERIFY(!button.isNull() && !other.isNull() && !bar.isNull());

    // Placed on the bar at rows 2 to 22, its corners show the bar.
    constexpr int Top = 2;
    // A 21-pixel button placed at row 2 covers bar rows 2 to 22, so its top corners must equal bar
    // row 2 and its bottom corners row 22, exactly.
    QCOMPARE(button.pixel(0, 0), bar.pixel(0, Top));
    QCOMPARE(button.pixel(20, 0), bar.pixel(0, Top));
    QCOMPARE(button.pixel(0, 20), bar.pixel(0, Top + 20));
    QCOMPARE(button.pixel(20, 20), bar.pixel(0, Top + 20));

    // The symbol pixel must be pure white.
    QCOMPARE(button.pixel(symbol) | 0xFF000000, qRgb(255, 255, 255));

    // Pixel (4, 10) sits left of the symbol on the button face; the red test asks red to lead both
    // other channels by more than 60.
    const QRgb face = button.pixel(4, 10);
    if (red)
        QVERIFY(qRed(face) > qGreen(face) + 60 && qRed(face) > qBlue(face) + 60);
    else
        QVERIFY(qBlue(face) > qRed(face) + 60 && qBlue(face) > qGreen(face) + 30);
    // The hot look is the deeper one.
    const bool deeper = luminance(face) < luminance(other.pixel(4, 10));
    QCOMPARE(deeper, hot);
}

void tst_Pictures::programIcon()
{
    // The header checks below read fixed offsets; the 62-byte floor covers the 22-byte directory
    // plus the 40-byte image header.
    const QByteArray ico = sourceBytes(QStringLiteral("icons/quarvel.ico"));
    QVERIFY2(ico.size() > 22 + 40, "missing or truncated");

    // ICONDIR: one icon image.
    QCOMPARE(le16(ico, 0), 0u);
    // Type 1 marks an icon, not a cursor; the count is one image.
    QCOMPARE(le16(ico, 2), 1u);
    QCOMPARE(le16(ico, 4), 1u);
    // ICONDIRENTRY: 24 x 24, 256 colours, 8 bits.
    QCOMPARE(int(quint8(ico[6])), 24);
    QCOMPARE(int(quint8(ico[7])), 24);
    // A colour count of 0 is what the icon format uses for 256 colours or more.
    QCOMPARE(int(quint8(ico[8])), 0);
    QCOMPARE(le16(ico, 10), 1u);
    QCOMPARE(le16(ico, 12), 8u);
    const int size = int(le32(ico, 14));
    const int offset = int(le32(ico, 18));
    // 22 is the 6-byte directory plus one 16-byte entry, so the image data follows at once and
    // nothing lies in between.
    QCOMPARE(offset, 22);
    // The image runs exactly to the end of the file.
    QCOMPARE(offset + size, int(ico.size()));

    // The image: header with the height doubled for the mask, palette,
    // colour rows, then the 1-bit AND mask (rows padded to four bytes).
    QCOMPARE(le32(ico, offset), 40u);
    QCOMPARE(le32(ico, offset + 4), 24u);
    // Height 48 is 24 colour rows plus 24 mask rows.
    QCOMPARE(le32(ico, offset + 8), 48u);
    QCOMPARE(le16(ico, offset + 14), 8u);
    const int palette = offset + 40;
    const int colourRows = palette + 256 * 4;
    // At 8 bits a 24-pixel row is 24 bytes, already a multiple of four, so the colour rows need no
    // padding.
    const int mask = colourRows + 24 * 24;
    // 24 mask bits take 3 bytes, padded to 4.
    constexpr int MaskStride = 4;
    // 40 + 1024 + 576 + 96 = 1736 bytes.
    QCOMPARE(size, 40 + 256 * 4 + 24 * 24 + 24 * MaskStride);

    // Same picture as the bitmap: masked exactly where it is magenta,
    // the same colours elsewhere.
    const QImage bitmap = picture(QStringLiteral("qrvl_icon.bmp"));
    QVERIFY(!bitmap.isNull());
    int masked = 0;
    for (int y = 0; y < 24; ++y) {
        // Rows are stored bottom-up: top picture row 0 is stored row 23.
        const int row = 23 - y; // bottom-up
        for (int x = 0; x < 24; ++x) {
            // The most significant bit is the leftmost pixel: x = 10 reads byte 1, bit 5.
            const bool transparent = (quint8(ico[mask + row * MaskStride + x / 8]) >> (7 - x % 8)) & 1;
            const QRgb expected = bitmap.pixel(x, y) | 0xFF000000;
            // A mask bit must be set exactly where the bitmap is magenta, and nowhere else.
            QCOMPARE(transparent, expected == Magenta);
            if (transparent) {
                ++masked;
                continue;
            }
            // Visible pixels index the icon's own palette, which is stored blue, green, red,
            // reserved.
            const int index = quint8(ico[colourRows + row * 24 + x]);
            const int at = palette + 4 * index;
            QCOMPARE(qRgb(quint8(ico[at + 2]), quint8(ico[at + 1]), quint8(ico[at])), expected);
        }
    }
    // The icon must have some transparent and some visible pixels.
    QVERIFY(masked > 0 && masked < 24 * 24);
}

void tst_Pictures::desktopIcon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : DesktopIconSizes)
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// Each size is its own drawing of the page and lens, and the scalable icon
// draws the same picture: rendered at that size, it differs from the PNG by
// little more than the edges' smoothing.
void tst_Pictures::desktopIcon()
{
    QFETCH(int, size);
    const QImage icon = QImage::fromData(sourceBytes(desktopIconPath(size)), "PNG");
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // The bottom-left corner must be fully transparent, and a pixel inside the drawing fully
    // opaque: at size 16 that is (5, 8).
    QCOMPARE(qAlpha(icon.pixel(0, size - 1)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 3, size / 2)), 255);

    QSvgRenderer svg(sourceBytes(QStringLiteral("icons/hicolor/scalable/apps/org.example.Quarvel.svg")));
    QVERIFY(svg.isValid());
    // Starts fully transparent, so areas the SVG does not paint compare against the PNG's
    // transparent background.
    QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    // With no bounds given, the SVG is scaled to fill the whole image.
    svg.render(&painter);
    painter.end();
    // The PNG is converted to the premultiplied format first, so both images hold pixels in the
    // same representation.
    const double perChannel = meanDifference(icon.convertToFormat(drawn.format()), drawn);
    // A mean below 4 per channel on the 0–255 scale.
    QVERIFY2(perChannel < 4.0, qPrintable(QStringLiteral("the SVG differs by %1 per channel").arg(perChannel)));
}

// The script is only compiled for Windows: at least make sure the icon it
// names is there.
void tst_Pictures::windowsResourceScript()
{
    QFile script(m_resources + QStringLiteral("quarvel.rc"));
    QVERIFY(script.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromLatin1(script.readAll());
    // With the multiline option ^ matches at each line start, so the statement may sit anywhere in
    // the script. The first capture is the quoted path, resolved against the resources folder.
    const QRegularExpression icon(QStringLiteral("^\\s*MAINICON\\s+ICON\\s+\"([^\"]+)\""),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = icon.match(text);
    QVERIFY2(match.hasMatch(), "no MAINICON");
    QFile named(m_resources + match.captured(1));
    QVERIFY2(named.open(QIODevice::ReadOnly), qPrintable(match.captured(1) + QStringLiteral(" is missing")));
    // The icon named by the script must be byte-for-byte the same file that programIcon checks.
    QCOMPARE(named.readAll(), sourceBytes(QStringLiteral("icons/quarvel.ico")));
}

QTEST_GUILESS_MAIN(tst_Pictures)
#include "tst_pictures.moc"
