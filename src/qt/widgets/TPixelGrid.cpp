/*
 * Maps a widget's logical rectangles to device pixels. It adds the widget's origin in the window,
 * multiplies by the scale factor and rounds each edge. It then paints them with the painter's
 * world transform switched to one whose coordinates are device pixels. The constructor reads the
 * transforms once, and inDevicePixels restores the captured logical transform after each call.
 */
#include "TPixelGrid.h"

#include "WidgetGeometry.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

TPixelGrid::TPixelGrid(QPainter& painter)
    : m_painter(painter)
    , m_logical(painter.worldTransform())
{
    // Without a device the ratio is 1, so logical and device pixels coincide.
    m_ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The device transform holds the scale factor and the widget's place in
    // the window; without the world transform it maps device-independent
    // coordinates, whose inverse makes coordinates device pixels.
    const QTransform toDevice = m_logical.inverted() * painter.deviceTransform();
    m_device = toDevice.inverted();
    // Mapping (0,0) through the device transform and dividing by the ratio gives the widget's
    // top-left in the window's logical coordinates.
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0)) / m_ratio;
    m_origin = origin.toPoint();
}

int TPixelGrid::deviceX(int x) const
{
    // The window rounds a widget's edges this way: neighbours share their device pixels' borders.
    return qRound((m_origin.x() + x) * m_ratio);
}

int TPixelGrid::deviceY(int y) const
{
    return qRound((m_origin.y() + y) * m_ratio);
}

QRect TPixelGrid::toDevice(const QRect& rect) const
{
    const int left = deviceX(rect.left());
    const int top = deviceY(rect.top());
    // Size comes from rounding both edges and subtracting, not from scaling the width, so
    // neighbouring rectangles meet without gap or overlap; e.g. at ratio 1.5 and origin 0, x 0..1
    // maps to 0..2 and x 1..2 maps to 2..3.
    return QRect(left, top, deviceX(rect.left() + rect.width()) - left, deviceY(rect.top() + rect.height()) - top);
}

int TPixelGrid::lineWidth() const
{
    // E.g. ratio 1.5 gives 1 device pixel and 2.0 gives 2; a ratio below 1 still gives 1.
    return std::max(1, static_cast<int>(std::floor(m_ratio)));
}

void TPixelGrid::setDeviceTransform(bool on) const
{
    m_painter.setWorldTransform(on ? m_device : m_logical);
}

void TPixelGrid::fill(const QRect& rect, const QColor& colour) const
{
    // Empty or inverted rectangles draw nothing.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QRect device = toDevice(rect);
    inDevicePixels([&] { m_painter.fillRect(device, colour); });
}

void TPixelGrid::fill(const TFormRect& rect, const QColor& colour) const
{
    fill(QRect(rect.left, rect.top, rect.width, rect.height), colour);
}

void Frame3D(const TPixelGrid& grid, QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const TFrameEdges edges = Frame3DEdges({rect.x(), rect.y(), rect.width(), rect.height()});
    for (const TFormRect& edge : edges.topLeft)
        grid.fill(edge, topLeft);
    for (const TFormRect& edge : edges.bottomRight)
        grid.fill(edge, bottomRight);
    // rect becomes the area inside the frame, so successive calls draw nested rings.
    rect = QRect(edges.inner.left, edges.inner.top, edges.inner.width, edges.inner.height);
}
