#pragma once

#include "FormDesc.h"

#include <QColor>
#include <QRect>
#include <QTransform>

class QPainter;

// Paints a widget's edges and faces in whole device pixels. At a fractional
// scale factor (1.25, 1.5) a logical pixel is not a whole number of device
// pixels, and the window gives each widget the device pixels between its
// edges, each rounded in the window's coordinates: a one-pixel line drawn
// at logical coordinates can fall half outside those pixels and be clipped
// away. Rounding every logical coordinate the same way puts each row and
// column of the design on at least one device pixel of the widget's own.
class TPixelGrid
{
public:
    // Logical coordinates are the painter's at this moment (the widget's own).
    explicit TPixelGrid(QPainter& painter);

    // Fills the device pixels of a rectangle in logical coordinates.
    void fill(const QRect& rect, const QColor& colour) const;
    void fill(const TFormRect& rect, const QColor& colour) const;

    // The device pixels of a logical rectangle, for painting inside inDevicePixels().
    QRect toDevice(const QRect& rect) const;
    // The width, in device pixels, of a line one logical pixel wide.
    int lineWidth() const;
    qreal ratio() const { return m_ratio; }

    // Runs paint with the painter's coordinates in device pixels.
    template <typename Paint>
    void inDevicePixels(Paint&& paint) const
    {
        setDeviceTransform(true);
        paint();
        setDeviceTransform(false);
    }

private:
    int deviceX(int x) const;
    int deviceY(int y) const;
    void setDeviceTransform(bool on) const;

    QPainter& m_painter;
    QTransform m_logical; // the painter's world transform when the grid was made
    QTransform m_device;  // the world transform under which coordinates are device pixels
    qreal m_ratio = 1;    // device pixels per logical pixel
    QPoint m_origin;      // the widget's top-left corner in the window's logical coordinates
};

// Draws a one-pixel 3-D frame just inside rect (top and left edges in topLeft,
// bottom and right edges in bottomRight, the two corners they share going to
// bottomRight) and shrinks rect by that pixel.
void Frame3D(const TPixelGrid& grid, QRect& rect, const QColor& topLeft, const QColor& bottomRight);
