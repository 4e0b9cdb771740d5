#ifndef QUARVEL_TOOLS_PIXELTOOLS_H
#define QUARVEL_TOOLS_PIXELTOOLS_H

#include <QColor>
#include <QImage>
#include <QList>

#include <optional>

namespace Pictures
{
inline constexpr QRgb Magenta = 0xFFFF00FF;
inline constexpr QRgb Silver = 0xFFC0C0C0;

// A transparent canvas to paint antialiased artwork on.
QImage transparentCanvas(int width, int height);

// Turns artwork painted on a transparent canvas into an opaque picture
// whose background is exactly `key`. Edge pixels that are mostly empty
// fall back to the key; the rest become solid, blended onto `matte` (the
// colour the picture is usually shown on) or, without a matte, keeping
// their own colour. No solid pixel is left close to the key, so only
// exact key pixels turn transparent when the picture is drawn.
QImage flattenOnKey(const QImage& artwork, QRgb key, std::optional<QRgb> matte, int minAlpha = 110);

// The 16 colours of the standard VGA palette, in their usual order.
QList<QRgb> vgaPalette();

// Maps a picture onto a fixed palette: key pixels to the key's entry,
// every other pixel to its nearest entry that is not the key.
QImage toPalette(const QImage& picture, const QList<QRgb>& palette, QRgb key);

// Indexed copy of a picture with at most 256 colours, palette in order of
// first appearance; `firstEntries` are placed at the front of the palette.
QImage toExactPalette(const QImage& picture, const QList<QRgb>& firstEntries = {});

QRgb mix(QRgb a, QRgb b, qreal t);
} // namespace Pictures

#endif // QUARVEL_TOOLS_PIXELTOOLS_H
