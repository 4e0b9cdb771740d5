#include "TFlatHoverButton.h"

#include <QEnterEvent>
#include <QMouseEvent>

void TFlatHoverButton::setHovered(bool on)
{
    if (on == m_hovered)
        return;
    m_hovered = on;
    update();
}

void TFlatHoverButton::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void TFlatHoverButton::leaveEvent(QEvent* event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void TFlatHoverButton::mouseMoveEvent(QMouseEvent* event)
{
    // While the button is held the pointer stays grabbed and no leave event
    // comes, so follow the pointer in and out here.
    setHovered(rect().contains(event->position().toPoint()));
    QAbstractButton::mouseMoveEvent(event);
}

void TFlatHoverButton::hideEvent(QHideEvent* event)
{
    // No leave event comes for a button hidden under the pointer.
    m_hovered = false;
    QAbstractButton::hideEvent(event);
}
