/*
 * Draws a non-editable combo box flat and replaces the native pop-up with a TDropDownList built on
 * first use and kept for later openings. A row chosen in the list sets the current index and emits
 * itemClicked, as does QComboBox's activated signal for other user choices; setCurrentIndex called
 * from code emits neither.
 */
#include "TFlatComboBox.h"

#include "FormBuilder.h"
#include "TDropDownList.h"
#include "TPixelGrid.h"
#include "WidgetColors.h"
#include "WidgetGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{
constexpr TFlatComboBoxColors kDefaults;

QRect ToQRect(const TFormRect& r)
{
    return QRect(r.left, r.top, r.width, r.height);
}
} // namespace

TFlatComboBox::TFlatComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_color(ToQColor(kDefaults.color))
    , m_fontColor(ToQColor(kDefaults.fontColor))
    , m_colorBorder(ToQColor(kDefaults.colorBorder))
    , m_colorArrowBackground(ToQColor(kDefaults.colorArrowBackground))
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    // activated comes only from user choices, such as the arrow keys while the list is closed, and
    // is passed on as itemClicked.
    connect(this, &QComboBox::activated, this, &TFlatComboBox::itemClicked);
}

void TFlatComboBox::setItemIndex(int index)
{
    // With 3 items, setItemIndex(3) or setItemIndex(-2) clears the selection instead of going out
    // of range.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void TFlatComboBox::showPopup()
{
    // An empty box never opens.
    if (count() == 0)
        return;
    if (!m_list) {
        // The list takes this box as its parent, so it is deleted with the box.
        m_list = new TDropDownList(this);
        connect(m_list, &TDropDownList::chosen, this, [this](int row) {
            setCurrentIndex(row);
            emit itemClicked();
        });
    }
    // Colours and row height are read at each opening, so a setter's change shows the next time
    // the list opens.
    m_list->popUp({m_color, m_fontColor, m_itemHeight});
}

void TFlatComboBox::hidePopup()
{
    if (m_list)
        m_list->hide();
}

void TFlatComboBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button opens the list; the base handler is not called, so other buttons do
    // nothing and the native pop-up never opens.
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

void TFlatComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TPixelGrid grid(painter);
    const TFormRect box{0, 0, width(), height()};
    // The whole face is filled first, then the border drawn over its edge.
    grid.fill(rect(), m_color);
    QRect inside = rect();
    Frame3D(grid, inside, m_colorBorder, m_colorBorder);

    // The button sits inside the border, parted from the field by a border line.
    const TFormRect button = FlatComboButtonRect(box);
    grid.fill(button, m_colorArrowBackground);
    // The arrow area is filled, then its left column is redrawn in the border colour as the
    // dividing line.
    grid.fill(TFormRect{button.left, button.top, 1, button.height}, m_colorBorder);
    const QColor arrow = ToQColor(isEnabled() ? kDefaults.colorArrow : WidgetColors::clGrayText);
    for (const TFormRect& row : FlatComboArrow(button))
        grid.fill(row, arrow);

    const QRect field = ToQRect(FlatComboFieldRect(box));
    QColor textColor = isEnabled() ? m_fontColor : ToQColor(WidgetColors::clGrayText);
    // With focus and an item chosen, the text area is filled in the highlight colour like a
    // selected list row.
    if (hasFocus() && currentIndex() >= 0) {
        grid.fill(field, palette().color(QPalette::Active, QPalette::Highlight));
        textColor = palette().color(QPalette::Active, QPalette::HighlightedText);
    }
    painter.setPen(textColor);
    // The text starts one pixel inside the field's left edge.
    painter.drawText(field.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
}
