// The view the core's handlers talk to: each call goes to the control of
// that name or to a platform service.
#include "frmMain.h"

#include "Accessibility.h"
#include "LocalFileName.h"
#include "MessageBox.h"
#include "NativeText.h"
#include "Shell.h"
#include "TApplication.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TLabel.h"
#include "TOpenDialog.h"
#include "frmInfo.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <memory>

// Finds a child widget by object name. Debug builds stop when the name is unknown; otherwise null
// comes back, and every caller in this file uses the result without checking, so each name passed
// in must exist on the form.
QWidget* Tfrm_MAIN::ControlNamed(const char* control) const
{
    auto* widget = findChild<QWidget*>(QLatin1String(control));
    Q_ASSERT_X(widget, "Tfrm_MAIN", control);
    return widget;
}

namespace
{
// Casts a control to the expected type. Debug builds stop when the type does not match; otherwise
// the result is null.
template <typename T>
T* As(QWidget* widget)
{
    auto* control = qobject_cast<T*>(widget);
    Q_ASSERT(control);
    return control;
}
} // namespace

// Labels get their caption and buttons their text; a control of any other type keeps its text
// unchanged.
void Tfrm_MAIN::SetCaption(const char* control, const std::string& utf8)
{
    QWidget* widget = ControlNamed(control);
    const QString text = QString::fromStdString(utf8);
    if (auto* label = qobject_cast<TLabel*>(widget))
        label->setCaption(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
}

// Works only on labels. The path is decoded with FromNative, so bytes that are not valid text show
// as replacement characters rather than failing.
void Tfrm_MAIN::SetPathCaption(const char* control, const std::string& native)
{
    As<TLabel>(ControlNamed(control))->setCaption(FromNative(native));
}

// The leading :: calls the free SetHint in Accessibility.h rather than this member, which would
// call itself.
void Tfrm_MAIN::SetHint(const char* control, const std::string& utf8)
{
    ::SetHint(ControlNamed(control), QString::fromStdString(utf8));
}

void Tfrm_MAIN::SetAccessibleName(const char* control, const std::string& utf8)
{
    ControlNamed(control)->setAccessibleName(QString::fromStdString(utf8));
}

void Tfrm_MAIN::SetAccessibleDescription(const char* control, const std::string& utf8)
{
    ControlNamed(control)->setAccessibleDescription(QString::fromStdString(utf8));
}

std::string Tfrm_MAIN::FieldText(const char* control) const
{
    // The field's text comes back as UTF-8 bytes.
    return As<TFlatEdit>(ControlNamed(control))->text().toStdString();
}

void Tfrm_MAIN::SetFieldText(const char* control, const std::string& text)
{
    As<TFlatEdit>(ControlNamed(control))->setText(QString::fromStdString(text));
}

void Tfrm_MAIN::CopyFieldToClipboard(const char* control)
{
    auto* field = As<TFlatEdit>(ControlNamed(control));
    // Everything is selected first so the whole field is copied, not just the user's selection;
    // the selection stays in place afterwards.
    field->selectAll();
    field->copy();
}

void Tfrm_MAIN::PasteClipboardIntoField(const char* control)
{
    auto* field = As<TFlatEdit>(ControlNamed(control));
    // Clearing first makes the paste replace the field's contents instead of inserting at the
    // cursor.
    field->clear();
    field->paste();
}

bool Tfrm_MAIN::ControlEnabled(const char* control) const
{
    return ControlNamed(control)->isEnabled();
}

void Tfrm_MAIN::SetControlEnabled(const char* control, bool enabled)
{
    ControlNamed(control)->setEnabled(enabled);
}

bool Tfrm_MAIN::ControlVisible(const char* control) const
{
    // Its own state, also while the window itself is hidden.
    return !ControlNamed(control)->isHidden();
}

void Tfrm_MAIN::SetControlVisible(const char* control, bool visible)
{
    ControlNamed(control)->setVisible(visible);
}

void Tfrm_MAIN::BringControlToFront(const char* control)
{
    BringToFront(ControlNamed(control));
}

void Tfrm_MAIN::PaintControlNow(const char* control)
{
    // repaint() paints at once instead of waiting for the event loop, so the control shows its new
    // state even while a long task keeps the loop busy.
    ControlNamed(control)->repaint();
}

void Tfrm_MAIN::FocusControl(const char* control)
{
    ControlNamed(control)->setFocus();
}

int Tfrm_MAIN::ComboItemIndex(const char* control) const
{
    return As<TFlatComboBox>(ControlNamed(control))->itemIndex();
}

void Tfrm_MAIN::SetComboItemIndex(const char* control, int index)
{
    As<TFlatComboBox>(ControlNamed(control))->setItemIndex(index);
}

bool Tfrm_MAIN::CheckBoxChecked(const char* control) const
{
    return As<TFlatCheckBox>(ControlNamed(control))->isChecked();
}

void Tfrm_MAIN::SetCheckBoxChecked(const char* control, bool checked)
{
    As<TFlatCheckBox>(ControlNamed(control))->setChecked(checked);
}

TFormPoint Tfrm_MAIN::WindowPosition() const
{
    // The window's top-left corner in screen coordinates.
    return {x(), y()};
}

void Tfrm_MAIN::MoveWindowTo(int left, int top)
{
    move(left, top);
}

void Tfrm_MAIN::SetWindowStayOnTop(bool on)
{
    SetStayOnTop(on);
}

TFormPoint Tfrm_MAIN::ScreenSize() const
{
    // Without any display (none attached yet) the defaults are worked out against an empty one.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? TFormPoint{screen->size().width(), screen->size().height()} : TFormPoint{0, 0};
}

void Tfrm_MAIN::CloseWindow()
{
    close();
}

void Tfrm_MAIN::MinimizeApplication()
{
    Application->Minimize();
}

void Tfrm_MAIN::MoveWindowWithPointer()
{
    MoveWindow();
}

void Tfrm_MAIN::ShowInfoWindow()
{
    // A fresh window for every opening, gone again when it closes or fails.
    auto info = std::make_unique<Tfrm_INFO>(this);
    info->ShowModal();
}

void Tfrm_MAIN::ShowMessage(const TMessage& message, const std::string& nativeDetail)
{
    // The detail is decoded from native bytes and appended after the message's own text.
    MessageBox::Show(message, FromNative(nativeDetail));
}

void Tfrm_MAIN::ShowException(const std::string& message)
{
    Application->ShowException(QString::fromStdString(message));
}

void Tfrm_MAIN::SetOpenDialogTexts(const TDialogTexts& utf8)
{
    // The filter uses the "description|mask" notation that FileDialog turns into Qt name filters.
    OpenDialog1->Filter = QString::fromUtf8(utf8.filter);
    OpenDialog1->Title = QString::fromUtf8(utf8.title);
}

// Three outcomes: an empty choice when the dialog is cancelled, Refused when the chosen name
// cannot be mapped to the bytes of exactly one entry, and Chosen with those bytes otherwise.
TFileChoice Tfrm_MAIN::AskOpenFileName(const std::string& initialDir)
{
    OpenDialog1->InitialDir = FromNative(initialDir);
    if (!OpenDialog1->Execute(this))
        return {};
    // Never another file than the one chosen: a name the dialog cannot carry is refused.
    const std::optional<std::string> chosen =
        LocalFileName::FromDialog(QDir::toNativeSeparators(OpenDialog1->FileName));
    if (!chosen)
        return {TFileChoice::Kind::Refused, {}};
    return {TFileChoice::Kind::Chosen, *chosen};
}

void Tfrm_MAIN::ProcessMessages()
{
    Application->ProcessMessages();
}

// The return value is Shell::Open's immediate answer. A failure that is reported later runs
// onLaterFailure only while this window still exists, because the QPointer becomes null once the
// window is destroyed.
bool Tfrm_MAIN::OpenDocument(const std::string& nativePath, const std::function<void()>& onLaterFailure)
{
    // A failure reported later reaches this window only while it is there.
    const QPointer<Tfrm_MAIN> self(this);
    const auto failed = [self, onLaterFailure] {
        if (self && onLaterFailure)
            onLaterFailure();
    };
    return Shell::Open(FromNative(nativePath), failed);
}
