/*
 * Shows a combo box's items in a pop-up list view that shares the box's model and handles the
 * keyboard and mouse itself. The field builds the list; popUp() copies the look, places the frame
 * with DropDownListRect and lights the field's current row. An event filter on the view and its
 * viewport sends mouse and key events to light(), which moves the selection, and to choose(),
 * which hides the list and emits chosen with the row. The lit row is the view's selection, read
 * back by litRow().
 */
#include "TDropDownList.h"

#include "FormDesc.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

namespace
{
// A row of the list: its own height, the lit row in the highlight colours,
// the others in the field's.
class RowDelegate final : public QStyledItemDelegate
{
public:
    // The look is the list's own, which the list sets each time it opens.
    RowDelegate(const TDropDownList::TLook& look, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_look(look)
    {
    }

    // Every row is exactly itemHeight tall whatever the font; the width is the one the view
    // offers.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), m_look.itemHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A selected row takes the active highlight colours even while the window is inactive.
        const bool lit = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->fillRect(option.rect, lit ? palette.color(QPalette::Active, QPalette::Highlight) : m_look.color);
        painter->setPen(lit ? palette.color(QPalette::Active, QPalette::HighlightedText) : m_look.fontColor);
        painter->setFont(option.font);
        // Two pixels of padding on each side, the text on one line centred vertically.
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
    }

private:
    // Refers to the list's own m_look, so each look that popUp() stores reaches painting without a
    // new delegate.
    const TDropDownList::TLook& m_look;
};

TFormRect ToFormRect(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}
} // namespace

// Qt::Popup makes the frame a top-level pop-up that closes on a click outside it; the field is its
// parent.
TDropDownList::TDropDownList(QComboBox* field)
    : QFrame(field, Qt::Popup)
    , m_field(field)
    , m_view(new QListView(this))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // The frame line is DropDownFrame pixels wide, drawn in black through the WindowText colour.
    setLineWidth(DropDownFrame);
    QPalette framePalette = palette();
    framePalette.setColor(QPalette::WindowText, Qt::black);
    setPalette(framePalette);

    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse tracking delivers moves without a pressed button, so the row under the pointer lights
    // as it passes.
    m_view->setMouseTracking(true);
    m_view->setItemDelegate(new RowDelegate(m_look, m_view));
    // The view shows the field's own model, so the items are never copied; light() builds indexes
    // in the field's modelColumn.
    m_view->setModel(field->model());
    // Key presses arrive at the view and mouse events at its viewport, so both are filtered.
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    // Focus given to the frame goes to the view, where the key filter sees it.
    setFocusProxy(m_view);
}

void TDropDownList::popUp(const TLook& look)
{
    // Stored before anything is painted, since the delegate reads m_look by reference.
    m_look = look;
    QPalette viewPalette = m_view->palette();
    viewPalette.setColor(QPalette::Base, m_look.color);
    m_view->setPalette(viewPalette);
    m_view->setFont(m_field->font());
    // The field's rectangle in global coordinates, because a pop-up frame is placed on the screen.
    const QRect field(m_field->mapToGlobal(QPoint(0, 0)), m_field->size());
    const QRect screen = m_field->screen()->availableGeometry();
    // The place comes from the field, the item count, the row height and the screen's available
    // area.
    const TFormRect place =
        DropDownListRect(ToFormRect(field), m_field->count(), m_look.itemHeight, ToFormRect(screen));
    setGeometry(place.left, place.top, place.width, place.height);
    // With the selection cleared litRow() is -1, so light() always selects the field's current row
    // anew; with no current item (-1) nothing is lit.
    m_view->clearSelection();
    light(m_field->currentIndex());
    show();
    // The view takes focus so its key filter handles the keys while the list is open.
    m_view->setFocus();
}

bool TDropDownList::eventFilter(QObject* watched, QEvent* event)
{
    // Every viewport event goes to viewportMouse, which returns false for anything but mouse
    // events so their normal handling goes on.
    if (watched == m_view->viewport())
        return viewportMouse(event);
    if (watched == m_view && event->type() == QEvent::KeyPress)
        return viewKey(static_cast<QKeyEvent*>(event));
    return QFrame::eventFilter(watched, event);
}

bool TDropDownList::viewportMouse(QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Moving, pressing or double-clicking only moves the light; indexAt gives row -1 below
            // the last row, which light() ignores. Returning true keeps the view's own selection
            // handling out.
            light(m_view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row());
            return true;
        case QEvent::MouseButtonRelease: {
            // The release of the press that opened the list lands on the field: no choice.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QModelIndex index = m_view->indexAt(at);
            // The point must be inside the viewport and on a row; a release below the last row or
            // outside keeps the list open.
            if (m_view->viewport()->rect().contains(at) && index.isValid())
                choose(index.row());
            return true;
        }
        default: return false;
    }
}

bool TDropDownList::viewKey(QKeyEvent* event)
{
    const int count = m_field->count();
    const int lit = litRow();
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
        // Escape hides the list without emitting chosen.
        case Qt::Key_Escape: hide(); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // With no row lit (-1), choose() only closes the list.
        case Qt::Key_F4: choose(lit); break;
        case Qt::Key_Down:
            if (alt)
                choose(lit);
            else
                light(lit + 1 < count ? lit + 1 : lit);
            break;
        case Qt::Key_Up:
            if (alt)
                choose(lit);
            else
                light(lit > 0 ? lit - 1 : 0);
            break;
        case Qt::Key_Home: light(0); break;
        // End on an empty list gives -1, which light() ignores.
        case Qt::Key_End: light(count - 1); break;
        // Other keys go on to the view.
        default: return false;
    }
    return true;
}

void TDropDownList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The view fills the frame inside its border line.
    m_view->setGeometry(contentsRect());
}

void TDropDownList::mousePressEvent(QMouseEvent* event)
{
    // A press on the field closes the list; it must not open it again.
    const QPoint onField = m_field->mapFromGlobal(event->globalPosition().toPoint());
    // WA_NoMouseReplay stops Qt from sending this press again to the widget under the pointer once
    // the pop-up closes; it is set only when the press lands on the field.
    setAttribute(Qt::WA_NoMouseReplay, m_field->rect().contains(onField));
    QFrame::mousePressEvent(event);
}

void TDropDownList::light(int row)
{
    // Rows out of range and the row already lit are ignored, so repeated moves over one row do no
    // work.
    if (row < 0 || row >= m_field->count() || row == litRow())
        return;
    // In single-selection mode the current index is also selected, which is what litRow() reads
    // back.
    m_view->setCurrentIndex(m_view->model()->index(row, m_field->modelColumn()));
}

int TDropDownList::litRow() const
{
    const QModelIndexList lit = m_view->selectionModel()->selectedIndexes();
    // The selection, not the current index, marks the lit row; -1 when nothing is selected.
    return lit.isEmpty() ? -1 : lit.first().row();
}

void TDropDownList::choose(int row)
{
    // Hidden before emitting, so a handler already sees the list closed; a negative row closes
    // without a choice.
    hide();
    if (row >= 0)
        emit chosen(row);
}
