#include "frmMain.h"

#include "TApplication.h"
#include "TFlatButton.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "LocalFileName.h"
#include "TImage.h"
#include "TLabel.h"
#include "TOpenDialog.h"
#include "TPanel.h"
#include "LocalFileName.h"
#include "NativeText.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>

Tfrm_MAIN* frm_MAIN = nullptr;

void InitMainUnitGlobals()
{
    InitMainUnitGlobals(ToNative(QCoreApplication::applicationDirPath()));
}

Tfrm_MAIN::Tfrm_MAIN(QWidget* parent)
    : QWidget(parent)
    , TMainWindow(static_cast<IMainView&>(*this))
{
    // The global names the window from the start, as the constructor's callers expect.
    frm_MAIN = this;
    BuildForm();
    BindEvents();
    // Drops are a property of the widget, so they survive a re-created native window.
    setAcceptDrops(true);
}

Tfrm_MAIN::~Tfrm_MAIN()
{
    if (frm_MAIN == this)
        frm_MAIN = nullptr;
}

bool Tfrm_MAIN::event(QEvent* event)
{
    // Drops go to WMDropFiles and nowhere else; everything else to the base class.
    if (event->type() == QEvent::Drop) {
        TakeDrop(static_cast<QDropEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

namespace
{
bool hasLocalFile(const QMimeData* mime)
{
    return LocalFileName::FirstDropped(mime).has_value();
}
} // namespace

void Tfrm_MAIN::dragEnterEvent(QDragEnterEvent* event)
{
    if (hasLocalFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Tfrm_MAIN::dragMoveEvent(QDragMoveEvent* event)
{
    if (hasLocalFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Tfrm_MAIN::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void Tfrm_MAIN::SetStayOnTop(bool on)
{
    if (StayOnTop() == on)
        return;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing the flags re-creates the native window and hides it.
    if (wasVisible)
        show();
}

bool Tfrm_MAIN::StayOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

namespace
{
// Panels and flat controls have windows of their own in the original and
// always lie above pictures, labels, shapes and bevels: the form
// description's rule, by the control's name in either window.
bool isWindowedControl(const QWidget* w)
{
    const std::string name = w->objectName().toStdString();
    for (const TFormDesc* form : {&MainFormDesc(), &InfoFormDesc()}) {
        if (const TControlDesc* desc = FindControl(*form, name))
            return IsWindowedControl(desc->kind);
    }
    return false;
}
} // namespace

void Tfrm_MAIN::BringToFront(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    if (!parent || isWindowedControl(control)) {
        control->raise();
        return;
    }
    // Children are listed bottom to top: go just under the lowest windowed sibling.
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != control && !sibling->isWindow() && isWindowedControl(sibling)) {
            control->stackUnder(sibling);
            return;
        }
    }
    control->raise();
}

void Tfrm_MAIN::TakeDrop(QDropEvent* event)
{
    // The name's own bytes: QUrl's text would turn bytes that are not UTF-8 into U+FFFD.
    const std::optional<std::string> dropped = LocalFileName::FirstDropped(event->mimeData());
    if (!dropped) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Finish the drop first, so the program the file came from is not held up
    // while the checksum is computed.
    QMetaObject::invokeMethod(
        this, [this, name = *dropped] { WMDropFiles(name); }, Qt::QueuedConnection);
}
