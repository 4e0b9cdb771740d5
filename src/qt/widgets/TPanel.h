#pragma once

#include "FormDesc.h" // the enumerations of the form description

#include <QColor>
#include <QWidget>

class TPixelGrid;

// A plain coloured panel with optional bevels and a sunken 2-px client edge.
// Child coordinates count from the widget's top-left corner; with the single
// border on, the area inside the edge starts at clientRect().topLeft().
class TPanel final : public QWidget
{
    Q_OBJECT

public:
    using TBevelCut = ::TBevelCut;
    static constexpr int BorderSingleWidth = SingleBorderEdge;

    explicit TPanel(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    void setBevelOuter(TBevelCut cut);
    void setBevelInner(TBevelCut cut);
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
    void drawBevel(const TPixelGrid& grid, QRect& rect, TBevelCut cut) const;

    QColor m_color;
    TBevelCut m_bevelOuter = TBevelCut::Raised;
    TBevelCut m_bevelInner = TBevelCut::None;
    bool m_borderSingle = false;
};
