#pragma once

#include "Win32.h"

// A click: the left button pressed on a window and released on it. The
// window keeps the pointer in between.
class TPressTracker final
{
public:
    bool Pressed() const { return m_pressed; }

    void Down(HWND hwnd)
    {
        m_pressed = true;
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
    }

    // True when the release at (x, y) completes a click.
    bool Up(HWND hwnd, int x, int y)
    {
        const bool wasPressed = m_pressed;
        m_pressed = false;
        if (GetCapture() == hwnd)
            ReleaseCapture();
        InvalidateRect(hwnd, nullptr, FALSE);
        return wasPressed && Inside(hwnd, x, y);
    }

    // The capture went elsewhere (a message box, a move loop): no click.
    void Lost(HWND hwnd)
    {
        if (m_pressed) {
            m_pressed = false;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
    }

    static bool Inside(HWND hwnd, int x, int y)
    {
        RECT r{};
        GetClientRect(hwnd, &r);
        return PtInRect(&r, POINT{x, y}) != FALSE;
    }

private:
    bool m_pressed = false;
};
