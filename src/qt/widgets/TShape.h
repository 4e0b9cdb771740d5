#pragma once

#include "FormDesc.h" // the enumerations of the form description
#include "TClickTracker.h"

#include <QColor>
#include <QWidget>

class TPixelGrid;

// A rectangle or rounded rectangle with a one-pixel pen and an optional fill.
// The outline runs through the outermost pixels, so a shape one pixel high
// is a line.
class TShape final : public QWidget
{
    Q_OBJECT

public:
    using TShapeType = ::TShapeType;
    using TPenStyle = ::TPenStyle;

    explicit TShape(QWidget* parent = nullptr);

    void setShapeType(TShapeType type);
    void setPenColor(const QColor& color);
    void setPenStyle(TPenStyle style);
    void setBrushColor(const QColor& color);
    void setBrushClear(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintRectangle(const TPixelGrid& grid) const;
    void paintRoundRect(QPainter& painter, const TPixelGrid& grid) const;
    void paintDottedOutline(const TPixelGrid& grid) const;

    TShapeType m_shape = TShapeType::Rectangle;
    QColor m_penColor{Qt::black};
    TPenStyle m_penStyle = TPenStyle::Solid;
    QColor m_brushColor{Qt::white};
    bool m_brushClear = false;
    TClickTracker m_click;
};
