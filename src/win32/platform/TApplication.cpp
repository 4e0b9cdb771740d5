/*
 * Implements the application object: the global Application pointer, the message loop and pump,
 * and a stack of modal windows that ModalOwner reads to pick a message box owner. Run and
 * ProcessMessages both go through Dispatch, so in both loops a key press reaches its form's
 * KeyPreview before translation. Exceptions that leave a window procedure reach
 * HandleCurrentException through the handler set in the constructor, and are shown in the error
 * box captioned with the title. The destructor clears the global and the handler only while
 * Application still points at this object.
 */
#include "TApplication.h"

#include "GuardedCall.h"
#include "MessageBox.h"
#include "TForm.h"
#include "WindowRules.h"

#include <algorithm>
#include <exception>

TApplication* Application = nullptr;

TApplication::TApplication(HINSTANCE instance)
    : m_instance(instance)
{
    // The exception handler below reads this global instead of capturing this, so it always
    // follows whichever instance is current.
    Application = this;
    // What leaves a window procedure shows in the error box.
    SetWindowExceptionHandler([] {
        if (Application)
            Application->HandleCurrentException();
    });
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    // Paired with OleUninitialize in the destructor.
    OleInitialize(nullptr);
}

TApplication::~TApplication()
{
    OleUninitialize();
    if (Application == this) {
        Application = nullptr;
        SetWindowExceptionHandler(nullptr);
    }
}

void TApplication::SetTitle(const std::string& title)
{
    m_title = title;
}

void TApplication::Dispatch(MSG& msg)
{
    if (msg.message == WM_KEYDOWN) {
        // A key goes to the form of its top-level ancestor; when KeyPreview returns true the key
        // is consumed and neither translated nor dispatched.
        TForm* form = TForm::FromHandle(msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr);
        if (form && form->KeyPreview(static_cast<UINT>(msg.wParam)))
            return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

void TApplication::PopModal(HWND hwnd)
{
    // Searching from the top finds the latest push of hwnd; std::next(at).base() turns the reverse
    // iterator into the forward position of that same element. A window not on the stack is
    // ignored.
    const auto at = std::find(m_modal.rbegin(), m_modal.rend(), hwnd);
    if (at != m_modal.rend())
        m_modal.erase(std::next(at).base());
}

HWND TApplication::ModalOwner() const
{
    // Entries whose windows were destroyed without PopModal are skipped.
    for (auto at = m_modal.rbegin(); at != m_modal.rend(); ++at) {
        if (IsWindow(*at))
            return *at;
    }
    return m_mainWindow && IsWindow(m_mainWindow) ? m_mainWindow : nullptr;
}

int TApplication::Run()
{
    if (m_mainWindow) {
        ShowWindow(m_mainWindow, SW_SHOW);
        UpdateWindow(m_mainWindow);
    }
    MSG msg;
    // GetMessageA gives 0 on WM_QUIT and -1 on error; both end the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        Dispatch(msg);
    return 0;
}

void TApplication::ProcessMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The loop of Run() must still see it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        Dispatch(msg);
    }
}

void TApplication::Minimize()
{
    if (m_mainWindow)
        ShowWindow(m_mainWindow, SW_MINIMIZE);
}

void TApplication::ShowException(const std::string& message)
{
    MessageBox::Show(ExceptionBoxText(message), m_title, MessageBox::IconError);
}

void TApplication::HandleCurrentException()
{
    try {
        // Rethrows the exception in flight so each catch below can pick its kind.
        throw;
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        // An exception not derived from std::exception shows with an empty message.
        ShowException(std::string());
    }
}
