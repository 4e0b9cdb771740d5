/*
 * Paints the etched line one pixel column at a time through the pixel grid, and takes every mouse
 * press, release and move itself so none reaches the parent.
 */
#include "TBevel.h"

#include "FormBuilder.h"
#include "TPixelGrid.h"
#include "WidgetColors.h"

#include <QMouseEvent>
#include <QPainter>

TBevel::TBevel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TPixelGrid grid(painter);
    grid.fill(QRect(0, 0, 1, height()), ToQColor(WidgetColors::clBtnShadow));
    grid.fill(QRect(1, 0, 1, height()), ToQColor(WidgetColors::clBtnHighlight));
}

void TBevel::mousePressEvent(QMouseEvent* event)
{
    // Accepting the event, together with WA_NoMousePropagation, keeps a click on the bevel from
    // reaching the widget below it.
    event->accept();
}

void TBevel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void TBevel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}
