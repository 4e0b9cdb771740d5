/*
 * Draws the program's emblem, a page under a lens, in units of a 24 x 24 grid and reuses it for
 * every icon form and the banner. paintPageAndLens maps the grid onto a box and paints the page
 * before the lens, so the lens overlaps it; save and restore hand the caller's painter back
 * unchanged. programIcon flattens the drawing onto magenta, programIconLarge keeps its alpha
 * channel, programIconSvg records the same calls as SVG, and banner sets the emblem on faint
 * binary digits.
 */
#include "PixelTools.h"
#include "Pictures.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSvgGenerator>

#include <cmath>

namespace Pictures
{
namespace
{
constexpr qreal Grid = 24.0;

void paintPage(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(12.5, 1.5);
    sheet.lineTo(16.5, 5.5);
    sheet.lineTo(16.5, 19.5);
    sheet.lineTo(3.5, 19.5);
    sheet.closeSubpath();
    QLinearGradient paper(3, 1, 16, 20);
    paper.setColorAt(0.0, Qt::white);
    paper.setColorAt(1.0, QColor(226, 233, 244));
    p.setPen(QPen(QColor(72, 80, 96), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(paper);
    p.drawPath(sheet);

    QPainterPath fold;
    fold.moveTo(12.5, 1.5);
    fold.lineTo(12.5, 5.5);
    fold.lineTo(16.5, 5.5);
    fold.closeSubpath();
    p.setBrush(QColor(204, 214, 230));
    p.drawPath(fold);

    // Lines of text.
    p.setPen(QPen(QColor(138, 160, 196), 1.0, Qt::SolidLine, Qt::FlatCap));
    for (qreal y : {5.5, 7.5, 9.5})
        p.drawLine(QPointF(5.5, y), QPointF(11.0, y));
    // Only the line at 11.5 reaches 14.5; those from 13.5 down stop at 10.5, next to the lens's
    // left edge at 9.5.
    for (qreal y : {11.5, 13.5, 15.5, 17.5})
        p.drawLine(QPointF(5.5, y), QPointF(y < 13 ? 14.5 : 10.5, y));
}

void paintLens(QPainter& p)
{
    const QPointF centre(14.5, 13.5);
    constexpr qreal radius = 5.0;

    // Handle first, so the rim covers its inner end.
    QPen grip(QColor(58, 40, 28), 3.2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(grip);
    p.drawLine(QPointF(18.4, 17.4), QPointF(21.6, 20.6));
    p.setPen(QPen(QColor(150, 104, 62), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.9, 17.3), QPointF(21.4, 19.8));

    // The glass is semi-transparent, alpha 150 to 205, so the page lines under it still show; the
    // gradient centre sits up and left of the lens centre.
    QRadialGradient glass(centre + QPointF(-1.5, -1.5), radius + 1.5);
    glass.setColorAt(0.0, QColor(236, 246, 255, 150));
    glass.setColorAt(1.0, QColor(150, 196, 240, 205));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(centre, radius, radius);

    // Glint on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF glint(centre.x() - 3.1, centre.y() - 3.1, 6.2, 6.2);
    p.drawArc(glint, 100 * 16, 70 * 16);

    p.setPen(QPen(QColor(36, 48, 70), 1.7));
    p.drawEllipse(centre, radius, radius);
}
} // namespace

void paintPageAndLens(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // For the banner's 36 x 36 box at (9, 2) the factor is 1.5, so the lens centre (14.5, 13.5)
    // lands at (30.75, 22.25).
    painter.scale(box.width() / Grid, box.height() / Grid);
    paintPage(painter);
    paintLens(painter);
    painter.restore();
}

QImage programIcon()
{
    QImage art = transparentCanvas(24, 24);
    QPainter p(&art);
    paintPageAndLens(p, QRectF(0, 0, 24, 24));
    p.end();
    // Shown both on the blue title bar and on white: no matte.
    return flattenOnKey(art, Magenta, std::nullopt);
}

QImage programIconLarge(int size)
{
    QImage art = transparentCanvas(size, size);
    QPainter p(&art);
    paintPageAndLens(p, QRectF(0, 0, size, size));
    return art;
}

QByteArray programIconSvg()
{
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(QStringLiteral("Quarvel"));
    svg.setDescription(QStringLiteral("A page under a magnifying glass"));
    // One unit of the design grid per pixel at its own size.
    svg.setSize(QSize(int(Grid), int(Grid)));
    svg.setViewBox(QRectF(0, 0, Grid, Grid));
    svg.setResolution(96);
    QPainter p(&svg);
    paintPageAndLens(p, QRectF(0, 0, Grid, Grid));
    // Ending the painter finishes the SVG document before the buffer is read.
    p.end();
    return buffer.data();
}

QImage banner()
{
    constexpr int Width = 510;
    constexpr int Height = 40;
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);

    QFont digits(QStringLiteral("Liberation Mono"));
    digits.setStyleHint(QFont::Monospace);
    digits.setPixelSize(10);
    p.setFont(digits);
    const int advance = p.fontMetrics().horizontalAdvance(QLatin1Char('0'));

    // Fixed seed: the same digits every time the pictures are made.
    QRandomGenerator random(0x0DEC0DE5u);
    constexpr int RowHeight = 10;
    // Rows run while their top is inside the band: rows 0 to 3, baselines 9, 19, 29 and 39; odd
    // rows start half a digit further left.
    for (int row = 0; row * RowHeight < Height; ++row) {
        const int baseline = row * RowHeight + 9;
        const int shift = (row % 2) * advance / 2;
        for (int x = 2 - shift; x < Width; x += advance) {
            // Faint near the picture, a gentle swell along the band.
            const qreal wave = 0.5 + 0.5 * std::sin(x / 37.0 + row * 1.3);
            // Zero up to x = 40 and one from x = 100; at x = 70 it is 0.5.
            const qreal fadeIn = qBound(0.0, (x - 40.0) / 60.0, 1.0);
            const qreal strength = fadeIn * (0.25 + 0.5 * wave) * (0.7 + 0.3 * random.generateDouble());
            // The random double is drawn before this test and the 0 or 1 choice after it, so
            // changing which cells are skipped changes the digits of every later cell.
            if (strength <= 0.02)
                continue;
            // At strength 0.5 the red goes from 255 halfway to 120: 187.5, rounded to 188.
            p.setPen(QColor::fromRgb(mix(qRgb(255, 255, 255), qRgb(120, 164, 226), strength)));
            p.drawText(x, baseline, random.bounded(2) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }

    QRadialGradient halo(QPointF(27, 20), 30);
    halo.setColorAt(0.0, Qt::white);
    halo.setColorAt(0.7, Qt::white);
    halo.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    // Solid white to 21 pixels out, clear at 30, round the emblem's centre (27, 20), so the digits
    // under the emblem are covered.
    p.drawEllipse(QPointF(27, 20), 30, 30);

    paintPageAndLens(p, QRectF(9, 2, 36, 36));
    return image;
}
} // namespace Pictures
