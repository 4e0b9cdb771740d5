/*
 * Implements IMainView over a map of TRecordedControl keyed by control name and seeded from
 * MainFormDesc, so every getter returns what the matching setter stored last. Calls that would
 * show or start something instead append to a vector or raise a counter for the test to inspect.
 * Fields a test sets beforehand (nextChoice, documentTaken, onProcessMessages) decide what those
 * calls return or run. Once window is set, text changes to the two checksum fields and CloseWindow
 * call back into TMainWindow's handlers.
 */
#pragma once

// A main window without any window: it keeps each control's state as the
// handlers set it and records every box, dialog and service call, so the
// whole workflow runs in the library's own tests.

#include "FormDesc.h"
#include "MainView.h"
#include "MainWindow.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The defaults describe an enabled, visible, unchecked control with no combo item (-1) and no
// length limit (0) until the form description is applied.
struct TRecordedControl
{
    std::string caption;
    std::string hint;
    std::string accessibleName;
    std::string accessibleDescription;
    std::string text;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int itemIndex = -1;
    int maxLength = 0;
};

struct TRecordedMessage
{
    TMessage message;
    std::string detail;
};

class RecordingMainView final : public IMainView
{
public:
    // Every control the form description names gets an entry, so at() and operator[] throw
    // std::out_of_range for any other name; null caption or hint pointers become empty strings,
    // since a std::string cannot be built from a null pointer.
    RecordingMainView()
    {
        for (const TControlDesc& desc : MainFormDesc().controls) {
            TRecordedControl& c = controls[desc.name];
            c.caption = desc.caption ? desc.caption : "";
            c.hint = desc.hint ? desc.hint : "";
            c.enabled = desc.enabled;
            c.visible = desc.visible;
            c.checked = desc.checked;
            c.itemIndex = desc.itemIndex;
            c.maxLength = desc.maxLength;
        }
    }

    // The handlers the fields' changes go to, as a window layer forwards them.
    TMainWindow* window = nullptr;

    std::map<std::string, TRecordedControl> controls;
    std::string clipboard;
    // Only BringControlToFront changes this, and only for names beginning with img_STAT.
    std::string frontLamp = "img_STAT0";
    std::string focused;
    std::vector<TRecordedMessage> messages;
    std::vector<std::string> exceptions;
    TDialogTexts dialogTexts{"", ""};
    std::vector<std::string> dialogFolders; // the folder each opening started in
    // Returned unchanged by every AskOpenFileName call, so a test sets it before the handler asks.
    TFileChoice nextChoice;
    std::vector<std::string> documents;
    // What OpenDocument reports; the callback it received is kept in laterFailure so a test can
    // run it afterwards.
    bool documentTaken = true;
    std::function<void()> laterFailure; // of the last document handed on
    // Runs inside every ProcessMessages call, letting a test act while a handler is pumping.
    std::function<void()> onProcessMessages;
    int pumpTurns = 0;
    // Counts the pump turns taken while pan_PROCESSING is visible.
    int pumpTurnsWithNotice = 0;
    TFormPoint position{0, 0};
    TFormPoint screen{1024, 768};
    bool stayOnTop = false;
    int closes = 0;
    int minimizes = 0;
    int pointerMoves = 0;
    int infoWindows = 0;

    TRecordedControl& operator[](const std::string& name) { return controls.at(name); }

    void SetCaption(const char* control, const std::string& utf8) override { at(control).caption = utf8; }
    void SetPathCaption(const char* control, const std::string& native) override { at(control).caption = native; }
    void SetHint(const char* control, const std::string& utf8) override { at(control).hint = utf8; }
    void SetAccessibleName(const char* control, const std::string& utf8) override { at(control).accessibleName = utf8; }
    void SetAccessibleDescription(const char* control, const std::string& utf8) override
    {
        at(control).accessibleDescription = utf8;
    }

    std::string FieldText(const char* control) const override { return controls.at(control).text; }
    void SetFieldText(const char* control, const std::string& text) override
    {
        TRecordedControl& field = at(control);
        // A positive maxLength cuts the text first: with 5, "abcdefg" is stored as "abcde"; 0
        // keeps it whole.
        const std::string kept = field.maxLength > 0 ? text.substr(0, static_cast<std::size_t>(field.maxLength)) : text;
        // An unchanged value returns before the handlers, so a handler fires only when the stored
        // text really changes.
        if (kept == field.text)
            return;
        field.text = kept;
        if (!window)
            return;
        // Only txt_MD5 and txt_COMPAREMD5 forward their change; other fields just store the text.
        if (std::string(control) == "txt_MD5")
            window->txt_MD5Change();
        else if (std::string(control) == "txt_COMPAREMD5")
            window->txt_COMPAREMD5Change();
    }
    void CopyFieldToClipboard(const char* control) override { clipboard = at(control).text; }
    void PasteClipboardIntoField(const char* control) override
    {
        // Emptying first means pasting text equal to the current non-empty text still fires the
        // change handler twice (empty, then the text), where a single set would be skipped as
        // unchanged.
        SetFieldText(control, {});
        SetFieldText(control, clipboard);
    }

    bool ControlEnabled(const char* control) const override { return controls.at(control).enabled; }
    void SetControlEnabled(const char* control, bool enabled) override { at(control).enabled = enabled; }
    bool ControlVisible(const char* control) const override { return controls.at(control).visible; }
    void SetControlVisible(const char* control, bool visible) override { at(control).visible = visible; }
    void BringControlToFront(const char* control) override
    {
        // The unused lookup rejects unknown control names the same way the setters do.
        at(control);
        if (std::string(control).rfind("img_STAT", 0) == 0)
            frontLamp = control;
    }
    void PaintControlNow(const char* control) override { at(control); }
    void FocusControl(const char* control) override
    {
        at(control);
        focused = control;
    }
    int ComboItemIndex(const char* control) const override { return controls.at(control).itemIndex; }
    void SetComboItemIndex(const char* control, int index) override { at(control).itemIndex = index; }
    bool CheckBoxChecked(const char* control) const override { return controls.at(control).checked; }
    void SetCheckBoxChecked(const char* control, bool checked) override { at(control).checked = checked; }

    TFormPoint WindowPosition() const override { return position; }
    void MoveWindowTo(int left, int top) override { position = {left, top}; }
    void SetWindowStayOnTop(bool on) override { stayOnTop = on; }
    TFormPoint ScreenSize() const override { return screen; }
    void CloseWindow() override
    {
        ++closes;
        // Runs the close handler after counting, so a handler that inspects closes already sees
        // this call.
        if (window)
            window->FormClose();
    }
    void MinimizeApplication() override { ++minimizes; }
    void MoveWindowWithPointer() override { ++pointerMoves; }
    void ShowInfoWindow() override { ++infoWindows; }

    void ShowMessage(const TMessage& message, const std::string& nativeDetail) override
    {
        messages.push_back({message, nativeDetail});
    }
    void ShowException(const std::string& message) override { exceptions.push_back(message); }
    void SetOpenDialogTexts(const TDialogTexts& utf8) override { dialogTexts = utf8; }
    TFileChoice AskOpenFileName(const std::string& initialDir) override
    {
        dialogFolders.push_back(initialDir);
        return nextChoice;
    }
    void ProcessMessages() override
    {
        ++pumpTurns;
        // Uses at, so a missing pan_PROCESSING throws instead of adding an entry.
        if (controls.at("pan_PROCESSING").visible)
            ++pumpTurnsWithNotice;
        if (onProcessMessages)
            onProcessMessages();
    }
    bool OpenDocument(const std::string& nativePath, const std::function<void()>& onLaterFailure) override
    {
        documents.push_back(nativePath);
        laterFailure = onLaterFailure;
        return documentTaken;
    }

private:
    // Shared lookup for every setter; it throws std::out_of_range rather than adding an unknown
    // control.
    TRecordedControl& at(const char* control) { return controls.at(control); }
};
