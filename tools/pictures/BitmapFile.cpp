/*
 * Encodes images into uncompressed BMP and single-image ICO bytes by hand, and writes finished
 * bytes to disk. encodeBmp and encodeIco share the same helpers: put16 and put32 write
 * little-endian values, rowStride pads each pixel row to a multiple of four bytes, putInfoHeader
 * writes the 40-byte info header, putPalette writes the colour table, and pixelRows emits the rows
 * bottom row first. An icon reuses that info header with its height doubled, followed by an 8-bit
 * colour image and a 1-bit mask. writeFile creates missing folders and replaces the target only on
 * a successful commit.
 */
#include "BitmapFile.h"

#include "PixelTools.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace Pictures
{
namespace
{
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr qint32 PixelsPerMetre = 3780; // 96 dots per inch

// Low byte first; only the low 16 bits of v reach the output.
void put16(QByteArray& out, int v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Writes the low 32 bits of v, low byte first, so the file sizes and offsets computed as qint64
// fit the format's 32-bit fields.
void put32(QByteArray& out, qint64 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Rounds the row's bit count up to whole 32-bit words. For example, width 5 at 24 bits gives 120
// bits, (120 + 31) / 32 = 4 words, so 16 bytes: 15 bytes of pixels and 1 of padding. A 1-bit mask
// 32 pixels wide gives 4 bytes.
int rowStride(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

void putInfoHeader(QByteArray& out, int width, int height, int bitsPerPixel, qint64 imageSize)
{
    put32(out, InfoHeaderSize);
    put32(out, width);
    put32(out, height);
    put16(out, 1); // planes
    put16(out, bitsPerPixel);
    put32(out, 0); // BI_RGB
    put32(out, imageSize);
    put32(out, PixelsPerMetre);
    put32(out, PixelsPerMetre);
    put32(out, 0); // colours used: all of the depth
    put32(out, 0); // all colours important
}

// Always writes exactly `entries` four-byte quads in blue, green, red, zero order. Slots past the
// image's colour table are filled with black, so a 4-bit file always carries 16 entries and an
// 8-bit file 256.
void putPalette(QByteArray& out, const QList<QRgb>& colours, int entries)
{
    for (int i = 0; i < entries; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
}

// Pixel rows, bottom row first.
QByteArray pixelRows(const QImage& picture, int bitsPerPixel)
{
    const int stride = rowStride(picture.width(), bitsPerPixel);
    QByteArray rows;
    rows.reserve(stride * picture.height());
    for (int y = picture.height() - 1; y >= 0; --y) {
        // Starting each row at zero keeps the padding bytes zero and lets the 4-bit branch OR
        // nibbles into the row.
        QByteArray row(stride, '\0');
        for (int x = 0; x < picture.width(); ++x) {
            if (bitsPerPixel == 24) {
                const QRgb c = picture.pixel(x, y);
                row[3 * x] = static_cast<char>(qBlue(c));
                row[3 * x + 1] = static_cast<char>(qGreen(c));
                row[3 * x + 2] = static_cast<char>(qRed(c));
            } else if (bitsPerPixel == 8) {
                row[x] = static_cast<char>(picture.pixelIndex(x, y));
            } else {
                // Two pixels share a byte: x = 3 goes to byte 1, low nibble, and x = 4 goes to
                // byte 2, high nibble.
                const int index = picture.pixelIndex(x, y);
                const int shift = (x % 2 == 0) ? 4 : 0; // left pixel in the high nibble
                row[x / 2] = static_cast<char>(row[x / 2] | (index << shift));
            }
        }
        rows.append(row);
    }
    return rows;
}
} // namespace

QByteArray encodeBmp(const QImage& picture, int bitsPerPixel)
{
    if (bitsPerPixel != 24 && bitsPerPixel != 8 && bitsPerPixel != 4)
        throw std::invalid_argument("unsupported BMP depth");
    const bool indexed = bitsPerPixel != 24;
    const int paletteEntries = indexed ? (1 << bitsPerPixel) : 0;
    // Indexed depths need an Indexed8 image whose table fits the depth: at most 16 colours for 4
    // bits and 256 for 8. Images whose format is RGB are refused here, not converted.
    if (indexed && (picture.format() != QImage::Format_Indexed8 || picture.colorCount() > paletteEntries))
        throw std::invalid_argument("palette does not fit the BMP depth");

    const QImage source = indexed ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const QByteArray rows = pixelRows(source, bitsPerPixel);
    // The header sizes plus the palette: 14 + 40 = 54 for 24 bits, 54 + 64 = 118 for 4 bits, and
    // 54 + 1024 = 1078 for 8 bits.
    const qint64 pixelOffset = FileHeaderSize + InfoHeaderSize + 4 * paletteEntries;

    QByteArray out;
    out.append("BM");
    put32(out, pixelOffset + rows.size());
    put32(out, 0); // reserved
    put32(out, pixelOffset);
    // A positive height declares bottom-up rows, matching the order pixelRows writes.
    putInfoHeader(out, source.width(), source.height(), bitsPerPixel, rows.size());
    if (indexed)
        putPalette(out, source.colorTable(), paletteEntries);
    out.append(rows);
    return out;
}

QByteArray encodeIco(const QImage& picture, QRgb key)
{
    const int w = picture.width();
    const int h = picture.height();
    // Alpha is forced opaque here and in every comparison below, so a pixel matches the key by its
    // colour alone.
    key |= 0xFF000000;

    // Masked pixels carry black in the colour bits, as icon editors write them.
    QImage colours = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((colours.pixel(x, y) | 0xFF000000) == key)
                colours.setPixel(x, y, qRgb(0, 0, 0));
    // Masked pixels are black at this point, so black is passed along with the picture. A null
    // result is treated as a table that does not fit in 256 colours.
    const QImage indexed = toExactPalette(colours, {qRgb(0, 0, 0)});
    if (indexed.isNull())
        throw std::invalid_argument("icon has more than 256 colours");

    const QByteArray xorBits = pixelRows(indexed, 8);
    // One bit per pixel, set where the original picture shows the key. Pixel x goes to byte x / 8
    // with the highest bit first; for example, x = 9 sets 0x40 in byte 1. Rows are padded to four
    // bytes and stored bottom-up, like the colour rows.
    const int maskStride = rowStride(w, 1);
    QByteArray andBits;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x)
            if ((picture.pixel(x, y) | 0xFF000000) == key)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        andBits.append(row);
    }

    QByteArray image;
    // The icon's info header counts the colour rows and the mask rows together, hence 2 * h.
    putInfoHeader(image, w, 2 * h, 8, xorBits.size() + andBits.size());
    putPalette(image, indexed.colorTable(), 256);
    image.append(xorBits);
    image.append(andBits);

    constexpr int DirSize = 6;
    constexpr int EntrySize = 16;
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // icon
    put16(out, 1); // one image
    // One byte each, so a side of 256 pixels is stored as 0.
    out.append(static_cast<char>(w));
    out.append(static_cast<char>(h));
    out.append('\0'); // 256 colours are written as 0
    out.append('\0'); // reserved
    put16(out, 1);    // planes
    put16(out, 8);    // bits per pixel
    put32(out, image.size());
    // The image follows the 6-byte directory and its single 16-byte entry, so it starts at byte
    // 22.
    put32(out, DirSize + EntrySize);
    out.append(image);
    return out;
}

// Folders are created first. QSaveFile writes to a temporary file and replaces the target only
// when commit succeeds, so a failed open, write or commit returns false and leaves any old file as
// it was.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}
} // namespace Pictures
