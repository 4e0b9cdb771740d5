#include "TFlatComboBox.h"

#include "TDropDownList.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{
const QColor kDisabledText{128, 128, 128};
} // namespace

TFlatComboBox::TFlatComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    connect(this, &QComboBox::activated, this, &TFlatComboBox::itemClicked);
}

void TFlatComboBox::setItemIndex(int index)
{
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void TFlatComboBox::showPopup()
{
    if (count() == 0)
        return;
    if (!m_list) {
        m_list = new TDropDownList(this);
        connect(m_list, &TDropDownList::chosen, this, [this](int row) {
            setCurrentIndex(row);
            emit itemClicked();
        });
    }
    m_list->popUp({m_color, m_fontColor, m_itemHeight});
}

void TFlatComboBox::hidePopup()
{
    if (m_list)
        m_list->hide();
}

void TFlatComboBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        showPopup();
}

void TFlatComboBox::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TFlatComboBox::setFontColor(const QColor& color)
{
    m_fontColor = color;
    update();
}

void TFlatComboBox::setColorBorder(const QColor& color)
{
    m_colorBorder = color;
    update();
}

void TFlatComboBox::setColorArrowBackground(const QColor& color)
{
    m_colorArrowBackground = color;
    update();
}

void TFlatComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, m_color);
    painter.setPen(m_colorBorder);
    painter.drawRect(all.adjusted(0, 0, -1, -1));

    // The button sits inside the border, separated from the field by a border line.
    const QRect button(all.width() - 1 - ButtonWidth, 1, ButtonWidth, all.height() - 2);
    painter.fillRect(button, m_colorArrowBackground);
    painter.fillRect(button.left(), button.top(), 1, button.height(), m_colorBorder);
    paintArrow(painter, button.adjusted(1, 0, 0, 0));

    const QRect field(2, 2, button.left() - 3, all.height() - 4);
    QColor textColor = isEnabled() ? m_fontColor : kDisabledText;
    if (hasFocus() && currentIndex() >= 0) {
        painter.fillRect(field, palette().color(QPalette::Active, QPalette::Highlight));
        textColor = palette().color(QPalette::Active, QPalette::HighlightedText);
    }
    painter.setPen(textColor);
    painter.drawText(field.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
}

void TFlatComboBox::paintArrow(QPainter& painter, const QRect& button) const
{
    // A 7-pixel-wide triangle pointing down, four rows high.
    constexpr int rows = 4;
    const int left = button.left() + (button.width() - (2 * rows - 1)) / 2;
    const int top = button.top() + (button.height() - rows) / 2;
    const QColor arrow = isEnabled() ? QColor(Qt::black) : kDisabledText;
    for (int row = 0; row < rows; ++row) {
        painter.fillRect(left + row, top + row, 2 * (rows - row) - 1, 1, arrow);
    }
}
