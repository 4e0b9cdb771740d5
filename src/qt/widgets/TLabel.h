#pragma once

#include "TClickTracker.h"

#include <QColor>
#include <QLabel>

// A plain-text label without margins that either shows what lies behind it
// (transparent) or fills its box with a colour, by default its parent's.
// It keeps every mouse press and move to itself.
class TLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // Hides QLabel::setText so that auto-size also follows text set this way.
    void setText(const QString& text) { setCaption(text); }

    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool on);

    // Background of an opaque label; an invalid colour means the parent's colour.
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    QColor fontColor() const;
    void setFontColor(const QColor& color);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // The colour an opaque label fills with right now.
    QColor backgroundColor() const;

signals:
    void mouseDown(Qt::MouseButton button);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void adjustBounds();

    QColor m_color;
    bool m_transparent = false;
    bool m_autoSize = false;
    TClickTracker m_click;
};
