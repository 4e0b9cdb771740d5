// The view the core's handlers talk to: each call goes to the control of
// that name or to a platform service.
#include "frmMain.h"

#include "Ansi.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "Shell.h"
#include "TApplication.h"
#include "TFlatButton.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "frmInfo.h"

#include <memory>
#include <stdexcept>

// An unknown name throws std::logic_error with the name in its text. Every caller through here
// therefore gets a real control and never a null one.
TControl& Tfrm_MAIN::ControlNamed(const char* control) const
{
    TControl* found = FindControl(control);
    if (!found)
        throw std::logic_error(std::string("No control ") + control);
    return *found;
}

// The text is converted once, before the lookup. Unlike the language switch's SetCaption, a
// button's accessible name is not updated here. Controls of any other type are silently left
// unchanged.
void Tfrm_MAIN::SetCaption(const char* control, const std::string& utf8)
{
    const std::string text = Utf8ToAnsi(utf8);
    TControl& target = ControlNamed(control);
    if (auto* label = dynamic_cast<TLabel*>(&target))
        label->SetCaption(text);
    else if (auto* button = dynamic_cast<TFlatButton*>(&target))
        button->SetCaption(text);
    else if (auto* check = dynamic_cast<TFlatCheckBox*>(&target))
        check->SetCaption(text);
}

// The path is already in the ANSI code page, so it goes to the label unconverted.
void Tfrm_MAIN::SetPathCaption(const char* control, const std::string& native)
{
    Control<TLabel>(control)->SetCaption(native);
}

void Tfrm_MAIN::SetHint(const char* control, const std::string& utf8)
{
    ControlNamed(control).SetHint(Utf8ToAnsi(utf8));
}

void Tfrm_MAIN::SetAccessibleName(const char* control, const std::string& utf8)
{
    ControlNamed(control).SetAccessibleName(Utf8ToAnsi(utf8));
}

void Tfrm_MAIN::SetAccessibleDescription(const char*, const std::string&)
{
    // The lamp's pictures are painted by their parent and have no window of
    // their own that a screen reader could ask.
}

// The text comes back exactly as the field holds it, with no code-page conversion.
std::string Tfrm_MAIN::FieldText(const char* control) const
{
    return Control<TFlatEdit>(control)->Text();
}

void Tfrm_MAIN::SetFieldText(const char* control, const std::string& text)
{
    Control<TFlatEdit>(control)->SetText(text);
}

void Tfrm_MAIN::CopyFieldToClipboard(const char* control)
{
    // The copy takes the field's selection, so the whole text is selected first.
    auto* field = Control<TFlatEdit>(control);
    field->SelectAll();
    field->CopyToClipboard();
}

void Tfrm_MAIN::PasteClipboardIntoField(const char* control)
{
    auto* field = Control<TFlatEdit>(control);
    // Clearing first makes the pasted text replace the field's contents rather than be inserted at
    // the caret.
    field->Clear();
    field->PasteFromClipboard();
}

bool Tfrm_MAIN::ControlEnabled(const char* control) const
{
    return ControlNamed(control).Enabled();
}

void Tfrm_MAIN::SetControlEnabled(const char* control, bool enabled)
{
    ControlNamed(control).SetEnabled(enabled);
}

bool Tfrm_MAIN::ControlVisible(const char* control) const
{
    return ControlNamed(control).Visible();
}

void Tfrm_MAIN::SetControlVisible(const char* control, bool visible)
{
    ControlNamed(control).SetVisible(visible);
}

void Tfrm_MAIN::BringControlToFront(const char* control)
{
    ControlNamed(control).BringToFront();
}

void Tfrm_MAIN::PaintControlNow(const char* control)
{
    // A control without a window of its own has no handle here and is skipped.
    if (HWND handle = ControlNamed(control).Handle())
        UpdateWindow(handle);
}

void Tfrm_MAIN::FocusControl(const char* control)
{
    // For a flat edit, the inner edit window takes the focus, because that is the one that gets
    // the keyboard. OnActivate later restores whatever is stored in m_focus.
    TControl& target = ControlNamed(control);
    auto* edit = dynamic_cast<TFlatEdit*>(&target);
    // Kept for the window's activation, which would otherwise take the focus itself.
    m_focus = edit ? edit->EditHandle() : target.Handle();
    SetFocus(m_focus);
}

int Tfrm_MAIN::ComboItemIndex(const char* control) const
{
    return Control<TFlatComboBox>(control)->ItemIndex();
}

void Tfrm_MAIN::SetComboItemIndex(const char* control, int index)
{
    Control<TFlatComboBox>(control)->SetItemIndex(index);
}

bool Tfrm_MAIN::CheckBoxChecked(const char* control) const
{
    return Control<TFlatCheckBox>(control)->Checked();
}

void Tfrm_MAIN::SetCheckBoxChecked(const char* control, bool checked)
{
    Control<TFlatCheckBox>(control)->SetChecked(checked);
}

TFormPoint Tfrm_MAIN::WindowPosition() const
{
    // Position gives the restore position while the window is minimised, so a minimised window
    // still reports a usable place.
    const POINT at = Position();
    return {at.x, at.y};
}

void Tfrm_MAIN::MoveWindowTo(int left, int top)
{
    SetPosition(left, top);
}

void Tfrm_MAIN::SetWindowStayOnTop(bool on)
{
    SetStayOnTop(on);
}

TFormPoint Tfrm_MAIN::ScreenSize() const
{
    // SM_CXSCREEN and SM_CYSCREEN give the primary monitor's size only.
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void Tfrm_MAIN::CloseWindow()
{
    // Close returns at once on a second call, because m_closing is already set by then.
    Close();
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
    auto info = std::make_unique<Tfrm_INFO>(m_hwnd);
    // The unique_ptr destroys the window once ShowModal returns, and also if it throws.
    info->ShowModal();
}

void Tfrm_MAIN::ShowMessage(const TMessage& message, const std::string& nativeDetail)
{
    // Only the table's texts are converted. The detail is appended as it comes, since it is
    // already in the ANSI code page.
    MessageBox::Show(Utf8ToAnsi(message.text) + nativeDetail, Utf8ToAnsi(message.caption), message.flags);
}

void Tfrm_MAIN::ShowException(const std::string& message)
{
    Application->ShowException(message);
}

void Tfrm_MAIN::SetOpenDialogTexts(const TDialogTexts& utf8)
{
    OpenDialog1.Filter = Utf8ToAnsi(utf8.filter);
    OpenDialog1.Title = Utf8ToAnsi(utf8.title);
}

TFileChoice Tfrm_MAIN::AskOpenFileName(const std::string& initialDir)
{
    // If the dialog is cancelled, a default TFileChoice comes back, and the chosen kind is never
    // set.
    const auto chosen = FileDialog::GetOpenFileName(m_hwnd, OpenDialog1.Filter, OpenDialog1.Title, initialDir);
    if (!chosen)
        return {};
    return {TFileChoice::Kind::Chosen, *chosen};
}

void Tfrm_MAIN::ProcessMessages()
{
    Application->ProcessMessages();
}

bool Tfrm_MAIN::OpenDocument(const std::string& nativePath, const std::function<void()>&)
{
    // ShellExecuteA answers at once; no failure comes later.
    return Shell::Open(nativePath);
}
