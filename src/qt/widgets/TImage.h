#pragma once

#include "TClickTracker.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

// The picture with every pixel of its bottom-left pixel's colour made fully
// transparent, premultiplied so that smooth scaling blends edges towards
// nothing rather than towards that colour.
QImage CutOutKeyColour(const QImage& picture);

// Shows a picture at its natural size from the top-left corner (clipped), or
// scaled down to fit while keeping its proportions. A transparent picture
// leaves the colour of its bottom-left pixel undrawn.
class TImage final : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage& picture);

    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool on);

    bool stretchProportional() const { return m_proportional; }
    void setStretchProportional(bool on);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button);
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void rebuild();
    void rescale();
    void adjustBounds();
    QRect destRect() const;

    QImage m_picture;
    QImage m_drawn;   // the picture with its key colour cut out
    QPixmap m_scaled; // m_drawn as painted at the current size
    bool m_transparent = false;
    bool m_proportional = false;
    bool m_autoSize = false;
    TClickTracker m_click;
};
