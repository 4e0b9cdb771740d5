#pragma once

#include "Win32.h"

#include <string>
#include <vector>

// The application object: title, main window, message loop, the pump of
// ProcessMessages, minimising, and the error box for exceptions that leave a handler.
class TApplication final
{
public:
    TApplication(HINSTANCE instance);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    HINSTANCE Instance() const { return m_instance; }
    const std::string& Title() const { return m_title; }
    void SetTitle(const std::string& title);

    // The window whose closing ends Run().
    void SetMainWindow(HWND hwnd) { m_mainWindow = hwnd; }
    HWND MainWindow() const { return m_mainWindow; }

    // A window shown modally (the info window) registers itself for as long
    // as it is up, so that message boxes belong to it rather than to the
    // window it blocks.
    void PushModal(HWND hwnd) { m_modal.push_back(hwnd); }
    void PopModal(HWND hwnd);
    // The window a message box belongs to: the topmost modal window of this
    // program, else the main window; null when neither exists.
    HWND ModalOwner() const;

    // Shows the main window and runs the message loop until it ends; returns 0.
    int Run();
    // Handles every waiting message, then returns.
    void ProcessMessages();
    // Hands one message to the keyboard handling of its form, then to its window.
    static void Dispatch(MSG& msg);
    void Minimize();

    // The error box: the message with "." added where the rule says so, captioned with the title.
    void ShowException(const std::string& message);
    // Shows the exception in flight (inside a catch block).
    void HandleCurrentException();

private:
    HINSTANCE m_instance;
    std::string m_title;
    HWND m_mainWindow = nullptr;
    std::vector<HWND> m_modal;
};

extern TApplication* Application;
