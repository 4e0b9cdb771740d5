#include "TShape.h"

#include "TPixelGrid.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace
{
// Pixels on, pixels off of a dotted pen.
constexpr int kDotOn = 1;
constexpr int kDotOff = 1;

// The outline pixels of a w x h rectangle, each once, clockwise from the top-left.
std::vector<QPoint> outlinePixels(int w, int h)
{
    std::vector<QPoint> pixels;
    for (int x = 0; x < w; ++x) {
        pixels.emplace_back(x, 0);
    }
    if (h == 1) {
        return pixels;
    }
    for (int y = 1; y < h; ++y) {
        pixels.emplace_back(w - 1, y);
    }
    if (w == 1) {
        return pixels;
    }
    for (int x = w - 2; x >= 0; --x) {
        pixels.emplace_back(x, h - 1);
    }
    for (int y = h - 2; y >= 1; --y) {
        pixels.emplace_back(0, y);
    }
    return pixels;
}
} // namespace

TShape::TShape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

void TShape::setShapeType(TShapeType type)
{
    m_shape = type;
    update();
}

void TShape::setPenColor(const QColor& color)
{
    m_penColor = color;
    update();
}

void TShape::setPenStyle(TPenStyle style)
{
    m_penStyle = style;
    update();
}

void TShape::setBrushColor(const QColor& color)
{
    m_brushColor = color;
    m_brushClear = false;
    update();
}

void TShape::setBrushClear(bool on)
{
    m_brushClear = on;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const TPixelGrid grid(painter);
    if (m_shape == TShapeType::RoundRect) {
        paintRoundRect(painter, grid);
    } else {
        paintRectangle(grid);
    }
}

void TShape::paintRectangle(const TPixelGrid& grid) const
{
    const int w = width();
    const int h = height();
    if (m_penStyle == TPenStyle::Clear) {
        // Without a pen the fill stops one pixel short on the right and bottom,
        // as the classic graphics interface does it.
        if (!m_brushClear && w > 1 && h > 1) {
            grid.fill(QRect(0, 0, w - 1, h - 1), m_brushColor);
        }
        return;
    }
    if (!m_brushClear && w > 2 && h > 2) {
        grid.fill(QRect(1, 1, w - 2, h - 2), m_brushColor);
    }
    if (m_penStyle == TPenStyle::Dot) {
        paintDottedOutline(grid);
        return;
    }
    grid.fill(QRect(0, 0, w, 1), m_penColor);
    grid.fill(QRect(0, h - 1, w, 1), m_penColor);
    grid.fill(QRect(0, 0, 1, h), m_penColor);
    grid.fill(QRect(w - 1, 0, 1, h), m_penColor);
}

void TShape::paintDottedOutline(const TPixelGrid& grid) const
{
    const std::vector<QPoint> pixels = outlinePixels(width(), height());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const bool on = static_cast<int>(i % (kDotOn + kDotOff)) < kDotOn;
        if (on) {
            grid.fill(QRect(pixels[i], QSize(1, 1)), m_penColor);
        } else if (!m_brushClear) {
            // An opaque background fills the gaps with the brush colour.
            grid.fill(QRect(pixels[i], QSize(1, 1)), m_brushColor);
        }
    }
}

void TShape::paintRoundRect(QPainter& painter, const TPixelGrid& grid) const
{
    // Drawn in device pixels: the pen runs along the outermost device pixels
    // of the widget's box, a whole number of them wide.
    const QRect box = grid.toDevice(rect());
    const int pen = grid.lineWidth();
    const qreal radius = std::min(width(), height()) / 4 / 2.0 * grid.ratio();
    if (m_penStyle == TPenStyle::Clear) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen line(m_penColor, pen);
        if (m_penStyle == TPenStyle::Dot) {
            line.setDashPattern({qreal(kDotOn), qreal(kDotOff)});
        }
        line.setCapStyle(Qt::FlatCap);
        painter.setPen(line);
    }
    painter.setBrush(m_brushClear ? QBrush(Qt::NoBrush) : QBrush(m_brushColor));
    // A one-pixel line covers the pixels right of and below its path; a wider
    // one lies centred on it.
    const QRectF path = pen == 1 ? QRectF(box.x(), box.y(), box.width() - 1, box.height() - 1)
                                 : QRectF(box).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
    grid.inDevicePixels([&] { painter.drawRoundedRect(path, radius, radius); });
}

void TShape::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_click.press(event);
}

void TShape::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_click.release(event, rect()))
        emit clicked();
}

void TShape::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}
