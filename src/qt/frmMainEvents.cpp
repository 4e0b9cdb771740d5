// The controls' events, each to its handler; and moving the frameless
// window by its title bar.
#include "frmMain.h"

#include "TApplication.h"
#include "TFlatButton.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace
{
// Every button other than left and right, including none and extra buttons, becomes Middle.
TMouseButton MouseButton(Qt::MouseButton button)
{
    switch (button) {
        case Qt::LeftButton: return TMouseButton::Left;
        case Qt::RightButton: return TMouseButton::Right;
        default: return TMouseButton::Middle;
    }
}
} // namespace

void Tfrm_MAIN::BindEvents()
{
    // The press position of a drag on the title bar (see MoveWindow).
    img_W_BAR->installEventFilter(this);
    // Filters run before the watched widget handles the event, so the press position is stored
    // before the widget handles that press.
    lbl_TITLE->installEventFilter(this);
    // With this window as context object, each connection ends when the window is destroyed.
    connect(cmd_EXIT, &TFlatButton::clicked, this, [this] { cmd_EXITClick(); });
    connect(cmd_OPEN, &TFlatButton::clicked, this, [this] { cmd_OPENClick(); });
    connect(cmd_COPY, &TFlatButton::clicked, this, [this] { cmd_COPYClick(); });
    connect(cmd_SAVE, &TFlatButton::clicked, this, [this] { cmd_SAVEClick(); });
    connect(cmd_REFRESH, &TFlatButton::clicked, this, [this] { cmd_REFRESHClick(); });
    connect(cmd_COMPARE, &TFlatButton::clicked, this, [this] { cmd_COMPAREClick(); });
    connect(cmd_ABOUT, &TFlatButton::clicked, this, [this] { cmd_ABOUTClick(); });
    connect(cmd_INSERT, &TFlatButton::clicked, this, [this] { cmd_INSERTClick(); });
    connect(cmd_HELP, &TFlatButton::clicked, this, [this] { cmd_HELPClick(); });
    connect(cbo_LANG, &TFlatComboBox::itemClicked, this, [this] { cbo_LANGClick(); });
    connect(txt_MD5, &TFlatEdit::textChanged, this, [this] { txt_MD5Change(); });
    connect(txt_COMPAREMD5, &TFlatEdit::textChanged, this, [this] { txt_COMPAREMD5Change(); });
    connect(img_W_CLOSE_OFF, &TImage::mouseMoved, this, [this] { img_W_CLOSE_OFFMouseMove(); });
    connect(img_W_BAR, &TImage::mouseMoved, this, [this] { img_W_BARMouseMove(); });
    connect(img_W_CLOSE_ON, &TImage::clicked, this, [this] { img_W_CLOSE_ONClick(); });
    connect(img_W_MIN_OFF, &TImage::mouseMoved, this, [this] { img_W_MIN_OFFMouseMove(); });
    connect(img_W_MIN_ON, &TImage::clicked, this, [this] { img_W_MIN_ONClick(); });
    connect(pan_TOP, &TPanel::mouseMoved, this, [this] { pan_TOPMouseMove(); });
    connect(img_W_BAR, &TImage::mouseDown, this, [this](Qt::MouseButton b) { img_W_BARMouseDown(MouseButton(b)); });
    connect(lbl_TITLE, &TLabel::mouseDown, this, [this](Qt::MouseButton b) { lbl_TITLEMouseDown(MouseButton(b)); });
}

void Tfrm_MAIN::MoveWindow()
{
    // The window manager takes over the move; a null handle or an unsupported move falls back to
    // following the pointer.
    QWindow* window = windowHandle();
    if (window && window->startSystemMove())
        return;
    // No system move (no window manager, offscreen): follow the pointer
    // ourselves until the left button is released.
    // Measured from where the button went down: the pointer may have moved on
    // by the time the press is handled.
    const QPoint pressedAt = m_pressedAt.value_or(QCursor::pos());
    // Cleared so a later drag never reuses an old press.
    m_pressedAt.reset();
    m_dragging = true;
    // For example, a press at (500,300) with the window at (400,250) gives offset (100,50); the
    // pointer at (600,320) then puts the window at (500,270).
    m_dragOffset = pressedAt - pos();
    // Application-wide, so moves over any widget reach eventFilter while dragging, not only those
    // over the title bar.
    qApp->installEventFilter(this);
}

bool Tfrm_MAIN::eventFilter(QObject* watched, QEvent* event)
{
    // Recorded whether or not a drag runs.
    if (event->type() == QEvent::MouseButtonPress && (watched == img_W_BAR || watched == lbl_TITLE))
        m_pressedAt = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    if (!m_dragging)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton) {
            move(mouse->globalPosition().toPoint() - m_dragOffset);
            // Swallowed, so widgets under the pointer see no move during the drag.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease
               && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The left release ends the drag and removes the application-wide filter; the filters on
        // the title bar widgets stay, and the release still reaches its widget.
        m_dragging = false;
        qApp->removeEventFilter(this);
    }
    return QWidget::eventFilter(watched, event);
}
