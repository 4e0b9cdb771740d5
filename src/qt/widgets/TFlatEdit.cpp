/*
 * Replaces the line edit's native frame with a flat face and a one-pixel border: paintEvent fills
 * the face, lets QLineEdit draw text and cursor over it, then draws the border on top. The face
 * colour is kept both in m_colorFlat and in the palette, so both paint passes agree.
 */
#include "TFlatEdit.h"

#include "FormBuilder.h"
#include "TPixelGrid.h"
#include "WidgetColors.h"

#include <QPainter>

namespace
{
constexpr TFlatEditColors kDefaults;
} // namespace

TFlatEdit::TFlatEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_colorBorder(ToQColor(kDefaults.colorBorder))
{
    setFrame(false);
    // One pixel for the border on every side; the field adds its own inner gap.
    setTextMargins(1, 1, 1, 1);
    setAttribute(Qt::WA_NoMousePropagation);
    setColorFlat(ToQColor(kDefaults.colorFlat));
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::Text, ToQColor(kDefaults.fontColor));
    pal.setColor(QPalette::Inactive, QPalette::Text, ToQColor(kDefaults.fontColor));
    setPalette(pal);
}

void TFlatEdit::setColorFlat(const QColor& color)
{
    m_colorFlat = color;
    QPalette pal = palette();
    // Base and Window in every colour group, so the face looks the same with focus, without it and
    // when disabled.
    pal.setColor(QPalette::All, QPalette::Base, color);
    pal.setColor(QPalette::All, QPalette::Window, color);
    pal.setColor(QPalette::Disabled, QPalette::Base, color);
    setPalette(pal);
    update();
}

void TFlatEdit::paintEvent(QPaintEvent* event)
{
    {
        // This painter is closed before QLineEdit paints, since that opens its own painter on the
        // same widget.
        QPainter painter(this);
        TPixelGrid(painter).fill(rect(), m_colorFlat);
    }
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    QRect inside = rect();
    // Drawn last so the text area never covers the border.
    Frame3D(TPixelGrid(painter), inside, m_colorBorder, m_colorBorder);
}
