#pragma once

#include <QColor>
#include <QLineEdit>

// A one-line edit field with a flat face and a thin border instead of the
// native sunken frame; its face keeps the same colour with or without focus.
class TFlatEdit final : public QLineEdit
{
    Q_OBJECT

public:
    explicit TFlatEdit(QWidget* parent = nullptr);

    QColor colorFlat() const { return m_colorFlat; }
    void setColorFlat(const QColor& color);
    QColor colorBorder() const { return m_colorBorder; }
    void setColorBorder(const QColor& color);
    QColor fontColor() const;
    void setFontColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colorFlat{255, 255, 255};
    QColor m_colorBorder{160, 150, 131};
};
