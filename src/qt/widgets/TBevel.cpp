#include "TBevel.h"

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
    painter.fillRect(0, 0, 1, height(), QColor(128, 128, 128));
    painter.fillRect(1, 0, 1, height(), QColor(255, 255, 255));
}

void TBevel::mousePressEvent(QMouseEvent* event)
{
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
