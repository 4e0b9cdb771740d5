#pragma once

#include "FormDesc.h" // the enumerations of the form description

#include <QColor>
#include <QWidget>

class QPainter;

// Draws a one-pixel 3-D frame just inside rect (top and left edges in topLeft,
// bottom and right edges in bottomRight, the two corners they share going to
// bottomRight) and shrinks rect by that pixel.
void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight);

// A plain coloured panel with optional bevels and a sunken 2-px client edge.
// Child coordinates count from the widget's top-left corner; with the single
// border on, the area inside the edge starts at clientRect().topLeft().
class TPanel final : public QWidget
{
    Q_OBJECT

public:
    using TBevelCut = ::TBevelCut;
    static constexpr int BorderSingleWidth = 2;

    explicit TPanel(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    TBevelCut bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TBevelCut cut);
    TBevelCut bevelInner() const { return m_bevelInner; }
    void setBevelInner(TBevelCut cut);

    bool borderSingle() const { return m_borderSingle; }
    void setBorderSingle(bool on);

    // The area inside the single border (the whole widget without it).
    QRect clientRect() const;

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawBevel(QPainter& painter, QRect& rect, TBevelCut cut) const;

    QColor m_color{212, 208, 200};
    TBevelCut m_bevelOuter = TBevelCut::Raised;
    TBevelCut m_bevelInner = TBevelCut::None;
    bool m_borderSingle = false;
};
