#include "TPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{
const QColor kHighlight{255, 255, 255};
const QColor kShadow{128, 128, 128};
const QColor kDarkShadow{64, 64, 64};
const QColor kLight{212, 208, 200};
} // namespace

void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    if (rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    const int l = rect.left();
    const int t = rect.top();
    const int w = rect.width();
    const int h = rect.height();
    painter.fillRect(l, t, w - 1, 1, topLeft);
    painter.fillRect(l, t, 1, h - 1, topLeft);
    painter.fillRect(l + w - 1, t, 1, h, bottomRight);
    painter.fillRect(l, t + h - 1, w, 1, bottomRight);
    rect.adjust(1, 1, -1, -1);
}

TPanel::TPanel(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // Like a window of its own: pointer events over it stop here.
    setAttribute(Qt::WA_NoMousePropagation);
}

void TPanel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TPanel::setBevelOuter(TBevelCut cut)
{
    m_bevelOuter = cut;
    update();
}

void TPanel::setBevelInner(TBevelCut cut)
{
    m_bevelInner = cut;
    update();
}

void TPanel::setBorderSingle(bool on)
{
    m_borderSingle = on;
    update();
}

QRect TPanel::clientRect() const
{
    const int b = m_borderSingle ? BorderSingleWidth : 0;
    return rect().adjusted(b, b, -b, -b);
}

void TPanel::drawBevel(QPainter& painter, QRect& rect, TBevelCut cut) const
{
    switch (cut) {
        case TBevelCut::None: break;
        case TBevelCut::Raised: Frame3D(painter, rect, kHighlight, kShadow); break;
        case TBevelCut::Lowered: Frame3D(painter, rect, kShadow, kHighlight); break;
    }
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    if (m_borderSingle) {
        // Sunken client edge: outer ring shadow/highlight, inner ring dark/light.
        Frame3D(painter, r, kShadow, kHighlight);
        Frame3D(painter, r, kDarkShadow, kLight);
    }
    drawBevel(painter, r, m_bevelOuter);
    drawBevel(painter, r, m_bevelInner);
    if (r.isValid()) {
        painter.fillRect(r, m_color);
    }
}

void TPanel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
