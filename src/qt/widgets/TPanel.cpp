/*
 * Paints a panel from the outside in, in whole device pixels through TPixelGrid: first the
 * optional two-ring sunken border, then the outer and inner bevels, then a colour fill of whatever
 * area remains. Each Frame3D call shrinks the same rectangle by one pixel, so the order of the
 * calls decides which ring each colour lands on. Mouse presses and releases are accepted here, and
 * moves are re-emitted as mouseMoved.
 */
#include "TPanel.h"

#include "FormBuilder.h"
#include "TPixelGrid.h"
#include "WidgetColors.h"

#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget* parent)
    : QWidget(parent)
    , m_color(ToQColor(WidgetColors::clBtnFace))
{
    // With tracking on, moves arrive without a button held, so mouseMoved fires on hover.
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

void TPanel::drawBevel(const TPixelGrid& grid, QRect& rect, TBevelCut cut) const
{
    const QColor highlight = ToQColor(WidgetColors::clBtnHighlight);
    const QColor shadow = ToQColor(WidgetColors::clBtnShadow);
    switch (cut) {
        case TBevelCut::None: break;
        // Raised puts the light colour on top and left; Lowered swaps the two colours.
        case TBevelCut::Raised: Frame3D(grid, rect, highlight, shadow); break;
        case TBevelCut::Lowered: Frame3D(grid, rect, shadow, highlight); break;
    }
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TPixelGrid grid(painter);
    QRect r = rect();
    if (m_borderSingle) {
        // Sunken client edge: outer ring shadow/highlight, inner ring dark/light.
        Frame3D(grid, r, ToQColor(WidgetColors::clBtnShadow), ToQColor(WidgetColors::clBtnHighlight));
        Frame3D(grid, r, ToQColor(WidgetColors::cl3DDkShadow), ToQColor(WidgetColors::cl3DLight));
    }
    drawBevel(grid, r, m_bevelOuter);
    drawBevel(grid, r, m_bevelInner);
    // Frames can use up a small panel completely, leaving r empty; then nothing is filled.
    if (r.isValid()) {
        grid.fill(r, m_color);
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
