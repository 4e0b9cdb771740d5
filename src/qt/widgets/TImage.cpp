/*
 * Shows a picture with an optional key-colour cut-out and proportional shrinking to fit, and
 * reports presses, moves and completed clicks as signals. A new picture or setting flows from
 * m_picture to m_drawn in rebuild(), then to the cached pixmap m_scaled in rescale(); painting
 * only draws that pixmap.
 */
#include "TImage.h"

#include <QMouseEvent>
#include <QPainter>

QImage CutOutKeyColour(const QImage& picture)
{
    if (picture.isNull()) {
        return picture;
    }
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    // The key is the bottom-left pixel with its alpha forced opaque, so pixels match on colour
    // alone whatever their alpha.
    const QRgb key = out.pixel(0, out.height() - 1) | 0xFF000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] | 0xFF000000u) == key) {
                // Matching pixels become fully transparent.
                line[x] = 0;
            }
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    // Tracking reports moves without a pressed button, so mouseMoved is emitted on hover too.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

void TImage::setPicture(const QImage& picture)
{
    m_picture = picture;
    rebuild();
    adjustBounds();
}

void TImage::setTransparent(bool on)
{
    // An unchanged setting skips the rebuild.
    if (m_transparent == on) {
        return;
    }
    m_transparent = on;
    rebuild();
}

void TImage::setStretchProportional(bool on)
{
    if (m_proportional == on) {
        return;
    }
    m_proportional = on;
    rescale();
}

void TImage::setAutoSize(bool on)
{
    // Turning auto size off keeps the current size.
    m_autoSize = on;
    adjustBounds();
}

void TImage::rebuild()
{
    if (m_picture.isNull()) {
        m_drawn = QImage();
    } else if (m_transparent) {
        m_drawn = CutOutKeyColour(m_picture);
    } else {
        m_drawn = m_picture;
    }
    rescale();
}

QRect TImage::destRect() const
{
    const QSize natural = m_drawn.size();
    // Only ever shrinks: a 100 x 50 picture in a 40 x 40 widget is drawn 40 x 20, while one that
    // fits keeps its own size.
    if (!m_proportional || (natural.width() <= width() && natural.height() <= height())) {
        return QRect(QPoint(0, 0), natural);
    }
    return QRect(QPoint(0, 0), natural.scaled(size(), Qt::KeepAspectRatio));
}

void TImage::rescale()
{
    m_scaled = QPixmap();
    if (!m_drawn.isNull()) {
        const QRect dest = destRect();
        // At its own size the image is used unscaled; an empty target, as in a zero-size widget,
        // leaves no pixmap and nothing is painted.
        if (dest.size() == m_drawn.size()) {
            m_scaled = QPixmap::fromImage(m_drawn);
        } else if (!dest.isEmpty()) {
            m_scaled = QPixmap::fromImage(m_drawn.scaled(dest.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    update();
}

void TImage::adjustBounds()
{
    if (m_autoSize && !m_picture.isNull()) {
        // Sized to the picture as given, even while proportional stretching is on.
        resize(m_picture.size());
    }
}

void TImage::paintEvent(QPaintEvent*)
{
    if (m_scaled.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_scaled);
}

void TImage::resizeEvent(QResizeEvent*)
{
    // Only proportional drawing depends on the widget's size.
    if (m_proportional) {
        rescale();
    }
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_click.press(event);
    // mouseDown is emitted for every button, while clicked needs a left press and release inside.
    emit mouseDown(event->button());
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_click.release(event, rect()))
        emit clicked();
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double-click counts as another press, so it emits mouseDown again and arms the click
    // tracker.
    mousePressEvent(event);
}
