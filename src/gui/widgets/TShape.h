#pragma once

#include "FormDesc.h" // the enumerations of the form description
#include "TClickTracker.h"

#include <QColor>
#include <QWidget>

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

    TShapeType shapeType() const { return m_shape; }
    void setShapeType(TShapeType type);

    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor& color);
    TPenStyle penStyle() const { return m_penStyle; }
    void setPenStyle(TPenStyle style);

    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor& color);
    bool brushClear() const { return m_brushClear; }
    void setBrushClear(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintRectangle(QPainter& painter) const;
    void paintRoundRect(QPainter& painter) const;
    void paintDottedOutline(QPainter& painter) const;

    TShapeType m_shape = TShapeType::Rectangle;
    QColor m_penColor{Qt::black};
    TPenStyle m_penStyle = TPenStyle::Solid;
    QColor m_brushColor{Qt::white};
    bool m_brushClear = false;
    TClickTracker m_click;
};
