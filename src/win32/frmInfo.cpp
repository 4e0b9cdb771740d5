// The info window, built from its form description.
#include "frmInfo.h"

#include "Ansi.h"
#include "MainRules.h"
#include "MessageBox.h"
#include "Shell.h"
#include "TApplication.h"
#include "TImage.h"
#include "TLabel.h"
#include "TShape.h"
#include "WindowRules.h"

namespace
{
// Called after the modal window is shown and painted, before its loop runs; null means no call.
void (*shownHook)(Tfrm_INFO&) = nullptr;
}

void Tfrm_INFO::SetShownHook(void (*hook)(Tfrm_INFO&))
{
    shownHook = hook;
}

Tfrm_INFO::Tfrm_INFO(HWND owner)
    : TInfoWindow(static_cast<IInfoView&>(*this))
    , m_owner(owner)
{
    // The description must be set before the window is created: the caption comes from it here,
    // and painting and centring read its colour and size later.
    m_desc = &InfoFormDesc();
    CreateFormWindow(WindowClassName, Utf8ToAnsi(m_desc->caption), WS_POPUP | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                     owner);
    // Build creates the controls from the description; the Control lookups below find them by
    // name, so they must come after it.
    Build(*m_desc);
    Shape1 = Control<TShape>("Shape1");
    Shape2 = Control<TShape>("Shape2");
    Shape3 = Control<TShape>("Shape3");
    Shape4 = Control<TShape>("Shape4");
    img_HP = Control<TImage>("img_HP");
    lbl_TITEL = Control<TLabel>("lbl_TITEL");
    Shape5 = Control<TShape>("Shape5");
    Label2 = Control<TLabel>("Label2");
    Label3 = Control<TLabel>("Label3");
    Image2 = Control<TImage>("Image2");
    img_MAIL = Control<TImage>("img_MAIL");
    Label1 = Control<TLabel>("Label1");
    img_DONATE = Control<TImage>("img_DONATE");
    lbl_DONATE = Control<TLabel>("lbl_DONATE");
    img_HP->OnClick = [this] { img_HPClick(); };
    img_MAIL->OnClick = [this] { img_MAILClick(); };
    img_DONATE->OnClick = [this] { img_DONATEClick(); };
    lbl_TITEL->OnClick = [this] { lbl_TITELClick(); };
}

Tfrm_INFO::~Tfrm_INFO()
{
    // The window can already be gone with its owner, so it is destroyed only while it is still
    // valid.
    if (m_hwnd && IsWindow(m_hwnd))
        DestroyWindow(m_hwnd);
}

LRESULT Tfrm_INFO::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        // A double click arrives instead of a second press, so it is routed to the same press
        // handling.
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnLButtonUp);
        HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
        // Erasing is skipped because OnPaint fills the whole client area anyway.
        case WM_ERASEBKGND: return TRUE;
        default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void Tfrm_INFO::OnPaint(HWND hwnd)
{
    TPaintDc paint(hwnd);
    RECT r{};
    GetClientRect(hwnd, &r);
    // Fills the whole client area with the description's colour.
    FillSolid(paint.dc(), r, static_cast<COLORREF>(m_desc->color));
}

// The window's own click: a left press and release on its free area.
void Tfrm_INFO::OnLButtonDown(HWND hwnd, BOOL, int, int, UINT)
{
    m_press.Down(hwnd);
}

void Tfrm_INFO::OnLButtonUp(HWND hwnd, int x, int y, UINT)
{
    if (m_press.Up(hwnd, x, y))
        FormClick();
}

void Tfrm_INFO::OnClose(HWND)
{
    // Closing only ends the modal loop; ShowModal then hides the window without destroying it.
    Close();
}

void Tfrm_INFO::OnDestroy(HWND)
{
    // Gone with its owner: no click can close it any more.
    m_showing = false;
}

bool Tfrm_INFO::KeyPreview(UINT vk)
{
    // Escape closes the window and is consumed; other keys go to TForm's handling.
    if (vk == VK_ESCAPE) {
        Close();
        return true;
    }
    return TForm::KeyPreview(vk);
}

void Tfrm_INFO::CentreOverOwner()
{
    RECT owner{};
    if (m_owner)
        GetWindowRect(m_owner, &owner);
    RECT desk{};
    // The virtual screen covers all monitors and is passed to CentredOver as the bounds.
    desk.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    desk.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    desk.right = desk.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    desk.bottom = desk.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const TFormPoint at =
        CentredOver(TFormRect{owner.left, owner.top, owner.right - owner.left, owner.bottom - owner.top}, m_desc->width,
                    m_desc->height, TFormRect{desk.left, desk.top, desk.right - desk.left, desk.bottom - desk.top});
    // Only the position changes; the size stays and the window is not activated here.
    SetWindowPos(m_hwnd, HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

int Tfrm_INFO::ShowModal()
{
    CentreOverOwner();
    // The owner takes no input until the window is closed.
    if (m_owner)
        EnableWindow(m_owner, FALSE);
    // Set before showing, so a Close from the hook or from the first messages already ends the
    // loop.
    m_showing = true;
    if (Application)
        Application->PushModal(m_hwnd);
    ShowWindow(m_hwnd, SW_SHOW);
    UpdateWindow(m_hwnd);
    if (shownHook)
        shownHook(*this);
    RunModalLoop();
    // The modal entry is popped and the owner re-enabled and activated before this window hides,
    // so activation goes back to the owner.
    m_showing = false;
    if (Application)
        Application->PopModal(m_hwnd);
    if (m_owner) {
        EnableWindow(m_owner, TRUE);
        SetActiveWindow(m_owner);
    }
    ShowWindow(m_hwnd, SW_HIDE);
    return 0;
}

void Tfrm_INFO::RunModalLoop()
{
    while (m_showing) {
        MSG msg{};
        // Messages for all windows are taken, so other windows keep painting while the owner's
        // input stays disabled. A result of 0 means WM_QUIT, with the exit code in wParam; a
        // negative result is an error.
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The program ends: the main loop must still see it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (got < 0)
            return; // no message will come
        TApplication::Dispatch(msg);
    }
}

void Tfrm_INFO::Close()
{
    // The loop reads this flag only between messages.
    m_showing = false;
    // Wake the loop of ShowModal.
    PostMessageA(m_hwnd, WM_NULL, 0, 0);
}

void Tfrm_INFO::CloseWindow()
{
    Close();
}

bool Tfrm_INFO::OpenAddress(const std::string& address, const std::function<void()>&)
{
    // ShellExecuteA answers at once; no failure comes later.
    return Shell::Open(address);
}

void Tfrm_INFO::ShowInfoMessage(const TMessage& message)
{
    // Both texts are converted from UTF-8 to the ANSI code page before display.
    MessageBox::Show(Utf8ToAnsi(message.text), Utf8ToAnsi(message.caption), message.flags);
}
