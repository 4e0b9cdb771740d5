/*
 * Dispatches the messages of the graphic controls: painting goes to the shared composed painting,
 * pointer moves and presses to the OnMouseMove, OnMouseDown and OnClick callbacks, and the cursor
 * to the one given to SetCursor. A left press goes through m_press, which captures the pointer, so
 * OnClick fires only when the release comes back over the window that took the press.
 */
#include "TGraphicControl.h"

#include "Handles.h"

TGraphicControl::TGraphicControl(std::string name)
    : TControl(std::move(name), false)
{
}

void TGraphicControl::RegisterClass(const char* className)
{
    Register(className);
}

LRESULT TGraphicControl::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMoveMsg);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnButtonDown);
        // A double click counts as a second press, so two quick clicks followed by their releases
        // give two OnClick calls.
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnLButtonUp);
        HANDLE_MSG(hwnd, WM_SETCURSOR, OnSetCursor);
        HANDLE_MSG(hwnd, WM_NCHITTEST, OnNCHitTest);
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: OnOtherButtonDown(msg); return 0;
        // Double clicks of the right and middle buttons are reported as plain presses of the same
        // button.
        case WM_RBUTTONDBLCLK: OnOtherButtonDown(WM_RBUTTONDOWN); return 0;
        case WM_MBUTTONDBLCLK: OnOtherButtonDown(WM_MBUTTONDOWN); return 0;
        default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void TGraphicControl::PaintWindow(HDC dc, const RECT&)
{
    PaintComposed(dc);
}

// The window claims every point as its client area instead of leaving the answer to
// DefWindowProcA.
UINT TGraphicControl::OnNCHitTest(HWND, int, int)
{
    return HTCLIENT; // also where the control is disabled
}

void TGraphicControl::OnMouseMoveMsg(HWND, int, int, UINT)
{
    if (OnMouseMove)
        OnMouseMove();
}

void TGraphicControl::OnButtonDown(HWND hwnd, BOOL, int, int, UINT)
{
    m_press.Down(hwnd);
    if (OnMouseDown)
        OnMouseDown(WM_LBUTTONDOWN);
}

void TGraphicControl::OnOtherButtonDown(UINT msg)
{
    if (OnMouseDown)
        OnMouseDown(msg);
}

void TGraphicControl::OnLButtonUp(HWND hwnd, int x, int y, UINT)
{
    // Up clears the press and releases the capture even when no OnClick handler is set.
    if (m_press.Up(hwnd, x, y) && OnClick)
        OnClick();
}

BOOL TGraphicControl::OnSetCursor(HWND hwnd, HWND hwndCursor, UINT codeHitTest, UINT msg)
{
    // Only inside the client area and only when a cursor was set; otherwise DefWindowProcA
    // chooses.
    if (m_cursor && codeHitTest == HTCLIENT) {
        ::SetCursor(m_cursor);
        return TRUE;
    }
    return FORWARD_WM_SETCURSOR(hwnd, hwndCursor, codeHitTest, msg, DefWindowProcA);
}
