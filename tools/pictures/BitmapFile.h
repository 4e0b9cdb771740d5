#ifndef QUARVEL_TOOLS_BITMAPFILE_H
#define QUARVEL_TOOLS_BITMAPFILE_H

#include <QByteArray>
#include <QImage>

namespace Pictures
{
// Classic Windows BMP (BITMAPFILEHEADER + BITMAPINFOHEADER, uncompressed,
// bottom-up rows padded to four bytes). 24 bits takes any picture; 8 and
// 4 bits take an indexed picture whose palette fits the depth.
QByteArray encodeBmp(const QImage& picture, int bitsPerPixel);

// Classic icon file with one 8-bit image and its 1-bit AND mask: pixels of
// the key colour become transparent.
QByteArray encodeIco(const QImage& picture, QRgb key);

bool writeFile(const QString& path, const QByteArray& bytes);
} // namespace Pictures

#endif // QUARVEL_TOOLS_BITMAPFILE_H
