#include "TFlatEdit.h"

#include <QPainter>

TFlatEdit::TFlatEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    // One pixel for the border on every side; the field adds its own inner gap.
    setTextMargins(1, 1, 1, 1);
    setAttribute(Qt::WA_NoMousePropagation);
    setColorFlat(m_colorFlat);
    setFontColor(Qt::black);
}

void TFlatEdit::setColorFlat(const QColor& color)
{
    m_colorFlat = color;
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Base, color);
    pal.setColor(QPalette::All, QPalette::Window, color);
    pal.setColor(QPalette::Disabled, QPalette::Base, color);
    setPalette(pal);
    update();
}

void TFlatEdit::setColorBorder(const QColor& color)
{
    m_colorBorder = color;
    update();
}

QColor TFlatEdit::fontColor() const
{
    return palette().color(QPalette::Active, QPalette::Text);
}

void TFlatEdit::setFontColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::Text, color);
    pal.setColor(QPalette::Inactive, QPalette::Text, color);
    setPalette(pal);
}

void TFlatEdit::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_colorFlat);
    }
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(m_colorBorder);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
