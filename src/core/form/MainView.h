#pragma once

// What the main window's behaviour (TMainWindow) needs of a window layer. Each
// layer implements it with its own widgets and platform services and forwards
// its events to the handlers; the decisions and sequences stay in the core.
//
// Controls are named as in the form description. Texts from the language and
// message tables are UTF-8; paths are in the system's 8-bit encoding (UTF-8
// bytes on Linux, the ANSI code page on Windows), and the layer shows them as
// such.

#include "FormDesc.h"
#include "LanguageTexts.h"
#include "MainRules.h"

#include <functional>
#include <string>

// The answer of the open-file dialog.
struct TFileChoice
{
    enum class Kind {
        Cancelled,
        Chosen,
        // A name the layer cannot hand on exactly as the file system spells
        // it: opening what it can carry could open another file.
        Refused,
    };
    Kind kind = Kind::Cancelled;
    std::string path; // with Chosen, in the system's encoding
};

class IMainView
{
public:
    virtual ~IMainView() = default;

    // Texts of the controls.
    virtual void SetCaption(const char* control, const std::string& utf8) = 0;
    virtual void SetPathCaption(const char* control, const std::string& native) = 0;
    virtual void SetHint(const char* control, const std::string& utf8) = 0;
    virtual void SetAccessibleName(const char* control, const std::string& utf8) = 0;
    virtual void SetAccessibleDescription(const char* control, const std::string& utf8) = 0;

    // Edit fields. Setting a text that differs raises the field's change, as typing does.
    virtual std::string FieldText(const char* control) const = 0;
    virtual void SetFieldText(const char* control, const std::string& text) = 0;
    virtual void CopyFieldToClipboard(const char* control) = 0;    // selects all, copies
    virtual void PasteClipboardIntoField(const char* control) = 0; // clears, pastes

    // State of the controls.
    virtual bool ControlEnabled(const char* control) const = 0;
    virtual void SetControlEnabled(const char* control, bool enabled) = 0;
    virtual bool ControlVisible(const char* control) const = 0;
    virtual void SetControlVisible(const char* control, bool visible) = 0;
    virtual void BringControlToFront(const char* control) = 0;
    virtual void PaintControlNow(const char* control) = 0;
    virtual void FocusControl(const char* control) = 0;
    virtual int ComboItemIndex(const char* control) const = 0;
    virtual void SetComboItemIndex(const char* control, int index) = 0;
    virtual bool CheckBoxChecked(const char* control) const = 0;
    virtual void SetCheckBoxChecked(const char* control, bool checked) = 0;

    // The window.
    virtual TFormPoint WindowPosition() const = 0; // where it comes back to, also while minimised
    virtual void MoveWindowTo(int left, int top) = 0;
    virtual void SetWindowStayOnTop(bool on) = 0;
    virtual TFormPoint ScreenSize() const = 0; // of the primary screen, x wide and y high
    virtual void CloseWindow() = 0;            // as the window's Close: FormClose runs, then it goes
    virtual void MinimizeApplication() = 0;
    virtual void MoveWindowWithPointer() = 0; // the title bar's drag, until the button is let go
    virtual void ShowInfoWindow() = 0;        // modal, returns when it is closed

    // Platform services.
    // A box modal to the window it belongs to; detail is a path and follows the text.
    virtual void ShowMessage(const TMessage& message, const std::string& nativeDetail) = 0;
    // The application's error box for an exception's message.
    virtual void ShowException(const std::string& message) = 0;
    // The open-file dialog component: its filter and title follow the language.
    virtual void SetOpenDialogTexts(const TDialogTexts& utf8) = 0;
    virtual TFileChoice AskOpenFileName(const std::string& initialDir) = 0;
    virtual void ProcessMessages() = 0;
    // Hands a document to the desktop; false when it was not taken. A failure
    // the desktop reports only later calls onLaterFailure then.
    virtual bool OpenDocument(const std::string& nativePath, const std::function<void()>& onLaterFailure) = 0;
};
