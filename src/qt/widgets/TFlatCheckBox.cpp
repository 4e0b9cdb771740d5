/*
 * Paints a flat check box: the box from FlatCheckBoxRect with a border, a face that follows the
 * pressed and hovered state, tick columns from FlatCheckBoxTick when checked, then the caption and
 * a focus frame around it. It is checkable, so QAbstractButton toggles it on each click.
 */
#include "TFlatCheckBox.h"

#include "FormBuilder.h"
#include "TPixelGrid.h"
#include "WidgetColors.h"
#include "WidgetGeometry.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace
{
constexpr TFlatCheckBoxColors kDefaults;
} // namespace

TFlatCheckBox::TFlatCheckBox(QWidget* parent)
    : TFlatHoverButton(parent)
{
    setCheckable(true);
    // Strong focus lets Tab and clicks give it focus, so the keyboard can toggle it and the focus
    // frame shows.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

QRect TFlatCheckBox::boxRect() const
{
    const TFormRect box = FlatCheckBoxRect({0, 0, width(), height()});
    return QRect(box.left, box.top, box.width, box.height);
}

void TFlatCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TPixelGrid grid(painter);
    const bool enabled = isEnabled();
    QRect box = boxRect();

    TColor face = kDefaults.color;
    // Down wins over hover, and a disabled box keeps the plain face.
    if (enabled && isDown()) {
        face = kDefaults.colorDown;
    } else if (enabled && isHovered()) {
        face = kDefaults.colorFocused;
    }
    // The box in form rectangle terms, as FlatCheckBoxTick takes it.
    const TFormRect square{box.x(), box.y(), box.width(), box.height()};
    const QColor border = ToQColor(kDefaults.colorBorder);
    Frame3D(grid, box, border, border);
    grid.fill(box, ToQColor(face));
    if (isChecked()) {
        // The tick still shows when disabled, only in the grey text colour.
        const QColor tick = ToQColor(enabled ? kDefaults.colorCheck : WidgetColors::clGrayText);
        for (const TFormRect& column : FlatCheckBoxTick(square))
            grid.fill(column, tick);
    }
    paintCaption(painter);
}

void TFlatCheckBox::paintCaption(QPainter& painter)
{
    const QFontMetrics fm(font());
    const QString caption = text();
    const TFormRect place =
        FlatCheckBoxCaptionRect({0, 0, width(), height()}, {fm.horizontalAdvance(caption), fm.height()});
    const QRect captionRect(place.left, place.top, place.width, place.height);
    painter.setPen(ToQColor(isEnabled() ? kDefaults.fontColor : WidgetColors::clGrayText));
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);

    // The focus frame is drawn only with focus and a caption, one pixel wider than the text on
    // each side, in the style's own look.
    if (hasFocus() && !caption.isEmpty()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = captionRect.adjusted(-1, 0, 1, 0);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
