#include "TFlatCheckBox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace
{
const QColor kDisabledText{128, 128, 128};
} // namespace

TFlatCheckBox::TFlatCheckBox(QWidget* parent)
    : TFlatHoverButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

void TFlatCheckBox::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TFlatCheckBox::setColorFocused(const QColor& color)
{
    m_colorFocused = color;
    update();
}

void TFlatCheckBox::setColorDown(const QColor& color)
{
    m_colorDown = color;
    update();
}

void TFlatCheckBox::setColorBorder(const QColor& color)
{
    m_colorBorder = color;
    update();
}

void TFlatCheckBox::setColorCheck(const QColor& color)
{
    m_colorCheck = color;
    update();
}

void TFlatCheckBox::setFontColor(const QColor& color)
{
    m_fontColor = color;
    update();
}

QRect TFlatCheckBox::boxRect() const
{
    return QRect(0, (height() - BoxSize) / 2, BoxSize, BoxSize);
}

void TFlatCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool enabled = isEnabled();
    const QRect box = boxRect();

    QColor face = m_color;
    if (enabled && isDown()) {
        face = m_colorDown;
    } else if (enabled && isHovered()) {
        face = m_colorFocused;
    }
    painter.fillRect(box, m_colorBorder);
    painter.fillRect(box.adjusted(1, 1, -1, -1), face);
    if (isChecked()) {
        paintTick(painter, box);
    }

    const QFontMetrics fm(font());
    const QString caption = text();
    const int captionLeft = box.right() + 1 + CaptionGap;
    const QRect captionRect(captionLeft, (height() - fm.height()) / 2, fm.horizontalAdvance(caption), fm.height());
    painter.setPen(enabled ? m_fontColor : kDisabledText);
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);

    if (hasFocus() && !caption.isEmpty()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = captionRect.adjusted(-1, 0, 1, 0);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TFlatCheckBox::paintTick(QPainter& painter, const QRect& box) const
{
    // The classic 7 x 7 tick, three pixels thick, centred in the box.
    const QColor tick = isEnabled() ? m_colorCheck : kDisabledText;
    const int left = box.left() + (BoxSize - 7) / 2;
    const int top = box.top() + (BoxSize - 7) / 2;
    for (int x = 0; x < 7; ++x) {
        const int y = x <= 2 ? 2 + x : 6 - x;
        painter.fillRect(left + x, top + y, 1, 3, tick);
    }
}
