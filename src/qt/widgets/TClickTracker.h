#pragma once

#include <QMouseEvent>
#include <QRect>

// A click as the original controls know it: the left button pressed on the
// control and released over it. Pictures, labels and shapes share it.
class TClickTracker final
{
public:
    void press(const QMouseEvent* event)
    {
        if (event->button() == Qt::LeftButton)
            m_leftPressed = true;
    }

    // True when this release completes a click inside bounds.
    bool release(const QMouseEvent* event, const QRect& bounds)
    {
        if (event->button() != Qt::LeftButton || !m_leftPressed)
            return false;
        m_leftPressed = false;
        return bounds.contains(event->position().toPoint());
    }

private:
    bool m_leftPressed = false;
};
