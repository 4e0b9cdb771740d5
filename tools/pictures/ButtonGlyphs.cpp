/*
 * Paints the status lamp and the 24 x 24 glyphs of the configuration panel's big buttons. Each
 * glyph is painted antialiased on a transparent canvas, then flattenOnKey turns nearly empty
 * pixels into magenta and blends the rest onto ButtonFace, so soft edges match the white button.
 * The lamp is set pixel by pixel instead, so it holds only magenta, the fill and the ring.
 */
#include "PixelTools.h"
#include "Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace Pictures
{
namespace
{
constexpr int GlyphSize = 24;
constexpr QRgb ButtonFace = 0xFFFFFFFF; // the buttons are white

QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
} // namespace

QImage statusLamp(QRgb fill, QRgb ring)
{
    // At 10 x 10 a crisp disc with a one-pixel rim reads best, and keeps
    // both colours pure: the rim is every disc pixel next to the outside.
    constexpr int Size = 10;
    // A disc of radius 5 about (4.5, 4.5); points off the image count as outside. Corner (0, 0)
    // gives 20.25 + 20.25 = 40.5 > 25 and stays magenta, while (0, 4) gives 20.25 + 0.25 = 20.5
    // and is inside.
    auto inDisc = [](int x, int y) {
        const qreal dx = x - (Size - 1) / 2.0;
        const qreal dy = y - (Size - 1) / 2.0;
        return x >= 0 && y >= 0 && x < Size && y < Size && dx * dx + dy * dy <= 25.0;
    };
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(Magenta);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (!inDisc(x, y))
                continue;
            // Only the four straight neighbours are tested, so (0, 4) is rim because x = -1 is off
            // the image, while a pixel that touches the outside only diagonally keeps the fill.
            const bool edge = !inDisc(x - 1, y) || !inDisc(x + 1, y) || !inDisc(x, y - 1) || !inDisc(x, y + 1);
            image.setPixel(x, y, edge ? ring : fill);
        }
    }
    return image;
}

QImage aboutGlyph()
{
    QImage art = transparentCanvas(GlyphSize, GlyphSize);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 2.5, 21, 15), 6, 6);
    QPainterPath tail;
    tail.moveTo(7.5, 16.5);
    tail.lineTo(4.0, 21.5);
    tail.lineTo(13.0, 16.5);
    tail.closeSubpath();
    // Uniting the tail with the bubble gives one outline round both, with no seam where they join.
    bubble = bubble.united(tail);

    QLinearGradient paper(0, 2, 0, 22);
    paper.setColorAt(0.0, Qt::white);
    paper.setColorAt(1.0, QColor(212, 228, 250));
    p.setPen(roundPen(QColor(36, 88, 176), 1.4));
    p.setBrush(paper);
    p.drawPath(bubble);

    const QColor ink(28, 86, 190);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(12, 6.4), 1.7, 1.7);
    p.drawRoundedRect(QRectF(10.6, 9.2, 2.8, 6.0), 0.8, 0.8);
    p.end();
    return flattenOnKey(art, Magenta, ButtonFace);
}

QImage exitGlyph()
{
    QImage art = transparentCanvas(GlyphSize, GlyphSize);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient red(0, 1, 0, 23);
    red.setColorAt(0.0, QColor(240, 86, 66));
    red.setColorAt(1.0, QColor(176, 22, 14));
    p.setPen(QPen(QColor(132, 18, 12), 1.0));
    p.setBrush(red);
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4.5, 4.5);

    const QPointF centre(12, 12.8);
    constexpr qreal radius = 5.6;
    p.setPen(roundPen(Qt::white, 2.2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: the arc runs
    // from 128 degrees on through 284 to 52, leaving a gap centred on the top where the stroke
    // below stands.
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 128 * 16, 284 * 16);
    p.drawLine(QPointF(12, 5.2), QPointF(12, 11.6));
    p.end();
    return flattenOnKey(art, Magenta, ButtonFace);
}

QImage helpGlyph()
{
    QImage art = transparentCanvas(GlyphSize, GlyphSize);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QRadialGradient blue(QPointF(9, 8), 14);
    blue.setColorAt(0.0, QColor(110, 170, 246));
    blue.setColorAt(1.0, QColor(28, 78, 186));
    p.setPen(QPen(QColor(22, 62, 150), 1.0));
    p.setBrush(blue);
    p.drawEllipse(QPointF(12, 12), 10.5, 10.5);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(17);
    font.setBold(true);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF bounds = mark.boundingRect();
    // The mark is laid out at the origin and then moved so the centre of its own outline lands at
    // (12, 12.2), whatever the font's ascent.
    mark.translate(12 - bounds.center().x(), 12.2 - bounds.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(mark);
    p.end();
    return flattenOnKey(art, Magenta, ButtonFace);
}
} // namespace Pictures
