#include "TShape.h"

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
    if (m_shape == TShapeType::RoundRect) {
        paintRoundRect(painter);
    } else {
        paintRectangle(painter);
    }
}

void TShape::paintRectangle(QPainter& painter) const
{
    const int w = width();
    const int h = height();
    if (m_penStyle == TPenStyle::Clear) {
        // Without a pen the fill stops one pixel short on the right and bottom,
        // as the classic graphics interface does it.
        if (!m_brushClear && w > 1 && h > 1) {
            painter.fillRect(0, 0, w - 1, h - 1, m_brushColor);
        }
        return;
    }
    if (!m_brushClear && w > 2 && h > 2) {
        painter.fillRect(1, 1, w - 2, h - 2, m_brushColor);
    }
    if (m_penStyle == TPenStyle::Dot) {
        paintDottedOutline(painter);
        return;
    }
    painter.fillRect(0, 0, w, 1, m_penColor);
    painter.fillRect(0, h - 1, w, 1, m_penColor);
    painter.fillRect(0, 0, 1, h, m_penColor);
    painter.fillRect(w - 1, 0, 1, h, m_penColor);
}

void TShape::paintDottedOutline(QPainter& painter) const
{
    const std::vector<QPoint> pixels = outlinePixels(width(), height());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const bool on = static_cast<int>(i % (kDotOn + kDotOff)) < kDotOn;
        if (on) {
            painter.fillRect(QRect(pixels[i], QSize(1, 1)), m_penColor);
        } else if (!m_brushClear) {
            // An opaque background fills the gaps with the brush colour.
            painter.fillRect(QRect(pixels[i], QSize(1, 1)), m_brushColor);
        }
    }
}

void TShape::paintRoundRect(QPainter& painter) const
{
    const int w = width();
    const int h = height();
    const qreal radius = std::min(w, h) / 4 / 2.0;
    if (m_penStyle == TPenStyle::Clear) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen pen(m_penColor, 1);
        if (m_penStyle == TPenStyle::Dot) {
            pen.setDashPattern({qreal(kDotOn), qreal(kDotOff)});
        }
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
    }
    painter.setBrush(m_brushClear ? QBrush(Qt::NoBrush) : QBrush(m_brushColor));
    painter.drawRoundedRect(QRectF(0, 0, w - 1, h - 1), radius, radius);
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
