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

    void setColorFlat(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colorFlat;
    QColor m_colorBorder;
};
