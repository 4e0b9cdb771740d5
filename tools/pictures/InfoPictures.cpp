/*
 * Paints the info window's pictures: the tall side strip, the home page and mail glyphs, and the
 * donate button. The strip and the button are painted straight onto opaque images; the two glyphs
 * are painted on a transparent canvas and flattened onto magenta with WindowWhite as matte, so
 * their edges blend into the window. Within each function the paint order decides what covers
 * what.
 */
#include "PixelTools.h"
#include "Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace Pictures
{
namespace
{
constexpr QRgb WindowWhite = 0xFFFFFFFF; // the info window's colour

// A small payment card: coloured body, stripe and chip.
void paintCard(QPainter& p, const QRectF& r, const QColor& body, const QColor& stripe)
{
    p.setPen(QPen(body.darker(140), 0.8));
    p.setBrush(body);
    p.drawRoundedRect(r, 1.3, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    // The stripe spans 55 to 75 percent of the height, inset half a pixel each side; the chip
    // keeps its 2.5 x 2 size at the top left whatever the card size.
    p.drawRect(QRectF(r.left() + 0.5, r.top() + r.height() * 0.55, r.width() - 1, r.height() * 0.2));
    p.setBrush(QColor(236, 200, 90));
    p.drawRect(QRectF(r.left() + 2, r.top() + 1.5, 2.5, 2));
}
} // namespace

QImage infoStrip()
{
    constexpr int Width = 50;
    constexpr int Height = 170;
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0.0, QColor(228, 240, 253));
    sky.setColorAt(0.35, QColor(206, 227, 250));
    sky.setColorAt(1.0, QColor(150, 192, 240));
    // The image is never filled beforehand, so this fill over the whole rectangle gives every
    // pixel its first colour.
    p.fillRect(image.rect(), sky);

    // Faint columns of binary digits, as on the banner.
    QFont digits(QStringLiteral("Liberation Mono"));
    digits.setStyleHint(QFont::Monospace);
    digits.setPixelSize(9);
    p.setFont(digits);
    QRandomGenerator random(0x5EED1234u);
    for (int column = 0; column < 5; ++column) {
        const int x = 3 + column * 10;
        // Columns sit at x = 3, 13, 23, 33 and 43, odd ones 5 pixels lower. Opacity is 8 at y = 44
        // and capped at 110 from y = 95, so the digits fade in downwards.
        for (int y = 44 + (column % 2) * 5; y < Height; y += 10) {
            const int alpha = qBound(0, (y - 40) * 2, 110);
            p.setPen(QColor(255, 255, 255, alpha));
            p.drawText(x, y, random.bounded(2) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }

    // Two sweeping ribbons.
    for (int band = 0; band < 2; ++band) {
        QPainterPath ribbon;
        const qreal phase = band * 1.7;
        ribbon.moveTo(0, Height);
        // An open polyline from the bottom-left corner up to y = 30, its x swinging between 7 and
        // 43; the second band is shifted in phase by 1.7.
        for (int y = Height; y >= 30; y -= 2) {
            const qreal x = 25 + 18 * std::sin(y / 26.0 + phase);
            ribbon.lineTo(x, y);
        }
        p.setPen(QPen(QColor(255, 255, 255, band == 0 ? 150 : 90), band == 0 ? 3.0 : 6.0, Qt::SolidLine, Qt::RoundCap));
        // With no brush only the stroke shows: the first band is narrower and more opaque than the
        // second.
        p.setBrush(Qt::NoBrush);
        p.drawPath(ribbon);
    }

    // A darker seam on the right edge.
    QLinearGradient seam(0, 0, 0, Height);
    seam.setColorAt(0.0, QColor(196, 218, 246));
    seam.setColorAt(1.0, QColor(110, 160, 226));
    // Filled last, so the two rightmost columns lie over the ribbons.
    p.fillRect(QRect(Width - 2, 0, 2, Height), seam);
    return image;
}

QImage homePageGlyph()
{
    QImage art = transparentCanvas(16, 16);
    QPainter p(&art);
    // Walls, door and window on the pixel grid; only the roof is smoothed.
    p.fillRect(QRect(2, 8, 12, 7), QColor(120, 84, 52));
    p.fillRect(QRect(3, 8, 10, 6), QColor(252, 242, 214));
    p.fillRect(QRect(8, 10, 3, 5), QColor(140, 82, 34));
    p.fillRect(QRect(4, 10, 3, 3), QColor(120, 84, 52));
    p.fillRect(QRect(5, 11, 1, 1), QColor(96, 160, 232));
    // The chimney is filled before the roof, whose fill covers its lower end.
    p.fillRect(QRect(11, 2, 2, 5), QColor(150, 58, 40));

    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath roof;
    roof.moveTo(0.5, 9.0);
    roof.lineTo(8.0, 1.5);
    roof.lineTo(15.5, 9.0);
    roof.closeSubpath();
    QLinearGradient tiles(0, 1, 0, 9);
    tiles.setColorAt(0.0, QColor(236, 72, 48));
    tiles.setColorAt(1.0, QColor(176, 32, 20));
    p.setPen(QPen(QColor(120, 20, 12), 0.9, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(tiles);
    p.drawPath(roof);
    p.end();
    return flattenOnKey(art, Magenta, WindowWhite);
}

QImage mailGlyph()
{
    QImage art = transparentCanvas(16, 16);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(1.5, 3.5, 13, 9);
    QLinearGradient paper(0, 3, 0, 13);
    paper.setColorAt(0.0, QColor(255, 253, 244));
    paper.setColorAt(1.0, QColor(232, 226, 206));
    p.setPen(QPen(QColor(92, 98, 124), 1.0));
    p.setBrush(paper);
    p.drawRect(body);

    // Folds from the bottom corners, then the closed flap.
    p.setPen(QPen(QColor(176, 170, 150), 0.8));
    p.drawLine(QPointF(1.8, 12.2), QPointF(6.5, 8.2));
    p.drawLine(QPointF(14.2, 12.2), QPointF(9.5, 8.2));
    QPainterPath flap;
    flap.moveTo(1.5, 3.5);
    flap.lineTo(8.0, 9.0);
    flap.lineTo(14.5, 3.5);
    p.setPen(QPen(QColor(92, 98, 124), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(QColor(246, 240, 222));
    // The flap path is left open: its fill closes it, but the pen strokes only the two slanting
    // edges.
    p.drawPath(flap);

    // A wax seal on the tip of the flap.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 36, 28));
    p.drawEllipse(QPointF(8.0, 8.6), 1.6, 1.6);
    p.end();
    return flattenOnKey(art, Magenta, WindowWhite);
}

QImage donateButton()
{
    constexpr int Width = 80;
    constexpr int Height = 31;
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(WindowWhite);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A corner radius of 9.5 is half the 19-pixel height, so the ends are semicircles.
    const QRectF pill(1.5, 1.5, Width - 3, 19);
    QLinearGradient gold(0, pill.top(), 0, pill.bottom());
    gold.setColorAt(0.0, QColor(255, 236, 160));
    gold.setColorAt(0.5, QColor(255, 206, 90));
    gold.setColorAt(1.0, QColor(246, 168, 36));
    p.setPen(QPen(QColor(196, 124, 20), 1.0));
    p.setBrush(gold);
    p.drawRoundedRect(pill, 9.5, 9.5);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 246, 210));
    // A pale copy one pixel lower, under the dark text, gives the label a light lower edge.
    p.drawText(pill.translated(0, 1), Qt::AlignCenter, QStringLiteral("Spenden"));
    p.setPen(QColor(22, 44, 104));
    p.drawText(pill, Qt::AlignCenter, QStringLiteral("Spenden"));

    // Generic payment cards under the button.
    const qreal top = 23;
    // Three 12-pixel cards 3 pixels apart span x = 18.5 to 60.5, about the middle of the 80-pixel
    // button, and end at y = 30.5, inside its 31 rows.
    paintCard(p, QRectF(18.5, top, 12, 7.5), QColor(40, 86, 176), QColor(18, 44, 110));
    paintCard(p, QRectF(33.5, top, 12, 7.5), QColor(70, 160, 92), QColor(30, 96, 50));
    paintCard(p, QRectF(48.5, top, 12, 7.5), QColor(210, 84, 60), QColor(140, 40, 24));
    return image;
}
} // namespace Pictures
