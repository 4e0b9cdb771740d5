/*
 * Paints the title bar and its close and minimise buttons as images. Each row of the bar gets its
 * colour from titleBarColour, and each button starts from a copy of the bar rows it covers. A
 * shaded rounded face is drawn over that copy, and then a white symbol on top.
 */
#include "PixelTools.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Pictures
{
namespace
{
constexpr int ButtonSize = 21;

// The bar behind a button, so its rounded corners blend into the bar.
QImage barBehindButton()
{
    // Each row y takes the bar colour of row TitleButtonTop + y, so the antialiased rounded
    // corners blend into the bar exactly where the button sits.
    QImage image(ButtonSize, ButtonSize, QImage::Format_RGB32);
    for (int y = 0; y < ButtonSize; ++y)
        for (int x = 0; x < ButtonSize; ++x)
            image.setPixel(x, y, titleBarColour(TitleButtonTop + y));
    return image;
}

// A rounded, softly shaded square with a faint light rim.
QImage buttonFace(QRgb top, QRgb bottom, QRgb rim)
{
    QImage image = barBehindButton();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset puts the 1-pixel rim on pixel centres, and a width of 20 keeps it
    // inside the 21-pixel image.
    const QRectF face(0.5, 0.5, ButtonSize - 1, ButtonSize - 1);
    QLinearGradient shade(0, 0, 0, ButtonSize);
    shade.setColorAt(0.0, QColor(top));
    shade.setColorAt(1.0, QColor(bottom));
    p.setPen(QPen(QColor(rim), 1.0));
    p.setBrush(shade);
    p.drawRoundedRect(face, 3.5, 3.5);

    // A glossy upper half.
    QPainterPath gloss;
    gloss.addRoundedRect(QRectF(2, 1.5, ButtonSize - 4, 8), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 38));
    p.drawPath(gloss);
    return image;
}

QPen symbolPen(qreal width)
{
    QPen pen(Qt::white, width);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}
} // namespace

QRgb titleBarColour(int row)
{
    // A light rim on top, a glossy upper half, a deeper lower half ending
    // in the window's blue.
    if (row <= 0)
        return qRgb(150, 184, 242);
    // Rows 1 to 11 blend with a fraction from 0 up to 1. Rows from 12 upward restart with a
    // second, darker pair.
    if (row <= 11)
        return mix(qRgb(120, 158, 234), qRgb(88, 128, 214), (row - 1) / 10.0);
    return mix(qRgb(72, 112, 201), qRgb(44, 85, 177), (row - 12) / 11.0);
}

QImage titleBar()
{
    QImage image(TitleBarWidth, TitleBarHeight, QImage::Format_RGB32);
    for (int y = 0; y < TitleBarHeight; ++y) {
        // With Format_RGB32 each pixel is one 32-bit QRgb, so a whole row can be filled at once.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line, line + TitleBarWidth, titleBarColour(y));
    }
    return image;
}

QImage closeButton(bool hot)
{
    QImage image = hot ? buttonFace(qRgb(222, 64, 44), qRgb(168, 20, 12), qRgb(255, 190, 180))
                       : buttonFace(qRgb(240, 140, 124), qRgb(214, 88, 72), qRgb(255, 214, 206));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(symbolPen(2.2));
    // The ends run from 6.5 to 14.5, so both strokes cross at 10.5, the centre of the 21-pixel
    // face.
    p.drawLine(QPointF(6.5, 6.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(14.5, 6.5), QPointF(6.5, 14.5));
    return image;
}

QImage minimiseButton(bool hot)
{
    QImage image = hot ? buttonFace(qRgb(52, 92, 196), qRgb(18, 42, 128), qRgb(178, 200, 246))
                       : buttonFace(qRgb(136, 172, 240), qRgb(96, 136, 222), qRgb(214, 228, 252));
    QPainter p(&image);
    // Columns 6 to 14 centre the bar on 10.5. Integer edges keep it sharp without antialiasing.
    p.fillRect(QRect(6, 14, 9, 3), Qt::white);
    return image;
}
} // namespace Pictures
