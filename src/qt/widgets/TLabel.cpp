/*
 * Extends QLabel with an opaque background fill, an auto-size that fits the box to its text, and
 * click tracking. setCaption, setAutoSize and font changes all call adjustBounds, which resizes
 * the label only while auto-size is on. paintEvent fills the background before QLabel draws the
 * text. backgroundColor looks up the parents in turn: the label's own colour, then a parent
 * TPanel's colour, then a parent TLabel's resolved colour, then the parent's palette.
 */
#include "TLabel.h"

#include "TPanel.h"

#include <QMouseEvent>
#include <QPainter>

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    // Plain text draws the string exactly as given, so the font metrics in adjustBounds measure
    // what is actually shown.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setFontColor(Qt::black);
    // A label is part of the window's surface: clicks and moves over it
    // must not fall through to the control beneath.
    setAttribute(Qt::WA_NoMousePropagation);
}

void TLabel::setCaption(const QString& caption)
{
    QLabel::setText(caption);
    adjustBounds();
}

void TLabel::setTransparent(bool on)
{
    m_transparent = on;
    update();
}

void TLabel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QColor TLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::setFontColor(const QColor& color)
{
    QPalette pal = palette();
    // Both roles get the colour, and fontColor reads it back from WindowText.
    pal.setColor(QPalette::All, QPalette::WindowText, color);
    pal.setColor(QPalette::All, QPalette::Text, color);
    setPalette(pal);
}

void TLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    adjustBounds();
}

QColor TLabel::backgroundColor() const
{
    // An invalid colour means "use the parent's". A parent label is asked recursively, so nested
    // labels resolve to the first one with a colour or to the first non-label ancestor.
    if (m_color.isValid()) {
        return m_color;
    }
    if (const auto* panel = qobject_cast<const TPanel*>(parentWidget())) {
        return panel->color();
    }
    if (const auto* label = qobject_cast<const TLabel*>(parentWidget())) {
        return label->backgroundColor();
    }
    if (parentWidget()) {
        return parentWidget()->palette().color(parentWidget()->backgroundRole());
    }
    return palette().color(backgroundRole());
}

void TLabel::adjustBounds()
{
    if (!m_autoSize) {
        return;
    }
    const QFontMetrics fm(font());
    // An empty text is measured as one space, so an auto-sized label keeps one line's height and a
    // non-zero width instead of collapsing.
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    QSize size;
    if (wordWrap()) {
        // With word wrap the width stays fixed and only the height follows the wrapped text.
        const QRect box = fm.boundingRect(QRect(0, 0, width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, measured);
        size = QSize(width(), box.height());
    } else {
        size = QSize(fm.horizontalAdvance(measured), fm.height());
    }
    QRect bounds = geometry();
    // bounds.right() is left + width - 1, so this keeps the right edge fixed; e.g. left 10 with
    // width 50 (right 59) and a new width of 30 gives left 30.
    if (alignment() & Qt::AlignRight) {
        // Right-aligned labels grow and shrink to the left.
        bounds.setLeft(bounds.right() + 1 - size.width());
    }
    bounds.setSize(size);
    setGeometry(bounds);
}

void TLabel::paintEvent(QPaintEvent* event)
{
    // A transparent label skips the fill, so the parent's painting shows under the text.
    if (!m_transparent) {
        QPainter painter(this);
        painter.fillRect(rect(), backgroundColor());
    }
    QLabel::paintEvent(event);
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A new font changes the text metrics, so the box is recomputed after QLabel has applied it.
    if (event->type() == QEvent::FontChange) {
        adjustBounds();
    }
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // m_click records the press so the release can tell whether it completes a click inside the
    // label.
    m_click.press(event);
    emit mouseDown(event->button());
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_click.release(event, rect()))
        emit clicked();
}

void TLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Moves are accepted and dropped; this label emits no move signal.
    event->accept();
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click arrives instead of the second press: treat it as one.
    mousePressEvent(event);
}
