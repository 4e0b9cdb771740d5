/*
 * Turns painted artwork into keyed and indexed pictures. Artwork painted on the premultiplied
 * canvas goes through flattenOnKey to become opaque with an exact key background. toPalette then
 * indexes it by nearest colour on a fixed palette such as vgaPalette, while toExactPalette indexes
 * it only when its colours fit in 256.
 */
#include "PixelTools.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Pictures
{
namespace
{
int distanceSquared(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Weighted towards green, roughly as the eye sees it.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

bool nearKey(QRgb c, QRgb key)
{
    // Each channel must be under 48 from the key's: for magenta, red and blue above 207 and green
    // below 48.
    return std::abs(qRed(c) - qRed(key)) < 48 && std::abs(qGreen(c) - qGreen(key)) < 48
        && std::abs(qBlue(c) - qBlue(key)) < 48;
}
} // namespace

QImage transparentCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRgb mix(QRgb a, QRgb b, qreal t)
{
    auto channel = [t](int x, int y) { return qBound(0, qRound(x + (y - x) * t), 255); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

QImage flattenOnKey(const QImage& artwork, QRgb key, std::optional<QRgb> matte, int minAlpha)
{
    // Premultiplied channels make the matte blend one addition: colour + matte x (255 - alpha) /
    // 255.
    const QImage src = artwork.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = in[x];
            const int a = qAlpha(p);
            // Alpha below minAlpha, 110 by default, gives the exact key; alpha equal to it is
            // kept.
            if (a < minAlpha) {
                line[x] = key;
                continue;
            }
            QRgb c;
            if (matte) {
                const int rest = 255 - a;
                // With a white matte and alpha 128, a premultiplied red of 128 gives 128 + (255 x
                // 127 + 127) / 255 = 255; the added 127 rounds to nearest.
                c = qRgb(qRed(p) + (qRed(*matte) * rest + 127) / 255, qGreen(p) + (qGreen(*matte) * rest + 127) / 255,
                         qBlue(p) + (qBlue(*matte) * rest + 127) / 255);
            } else {
                c = qUnpremultiply(p) | 0xFF000000;
            }
            if (nearKey(c, key)) {
                // Pull it well away from the key towards mid grey.
                c = mix(c, qRgb(96, 96, 96), 0.5);
            }
            line[x] = c;
        }
    }
    return out;
}

QList<QRgb> vgaPalette()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage toPalette(const QImage& picture, const QList<QRgb>& palette, QRgb key)
{
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    // Without the key in the palette this is -1, and key pixels are matched by nearest colour like
    // the rest.
    const auto keyIndex = static_cast<int>(palette.indexOf(key | 0xFF000000));
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x] | 0xFF000000;
            if (keyIndex >= 0 && c == (key | 0xFF000000)) {
                line[x] = static_cast<uchar>(keyIndex);
                continue;
            }
            int best = -1;
            int bestDistance = std::numeric_limits<int>::max();
            for (int i = 0; i < palette.size(); ++i) {
                // Skipping the key's entry means only exact key pixels map to it; the strict
                // comparison sends ties to the lower index.
                if (i == keyIndex)
                    continue;
                const int d = distanceSquared(c, palette[i]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            line[x] = static_cast<uchar>(best);
        }
    }
    return out;
}

QImage toExactPalette(const QImage& picture, const QList<QRgb>& firstEntries)
{
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> palette;
    QHash<QRgb, int> index;
    auto add = [&](QRgb c) {
        // Forcing alpha to 255 merges colours that differ only in alpha; a repeated colour, even
        // in firstEntries, keeps its first index.
        c |= 0xFF000000;
        if (!index.contains(c)) {
            index.insert(c, static_cast<int>(palette.size()));
            palette.append(c);
        }
    };
    for (QRgb c : firstEntries)
        add(c);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            add(src.pixel(x, y));
    // More than 256 colours cannot fit 8-bit indices, so a null image is returned.
    if (palette.size() > 256)
        return {};

    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            out.setPixel(x, y, static_cast<uint>(index.value(src.pixel(x, y) | 0xFF000000)));
    return out;
}
} // namespace Pictures
