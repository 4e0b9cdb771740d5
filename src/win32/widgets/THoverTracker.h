#pragma once

#include "Win32.h"

// Whether the pointer is over a window, for the hover face of the flat
// controls: asks for WM_MOUSELEAVE and repaints on every change.
class THoverTracker final
{
public:
    bool Hovered() const { return m_hovered; }

    // From WM_MOUSEMOVE: inside tells whether the point lies on the window
    // (while the button is held the window keeps the pointer and sees it leave).
    void Moved(HWND hwnd, bool inside)
    {
        if (inside && !m_tracking && GetCapture() != hwnd) {
            TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, hwnd, 0};
            m_tracking = TrackMouseEvent(&tme) != FALSE;
        }
        Set(hwnd, inside);
    }
    // From WM_MOUSELEAVE, and when the window is hidden or disabled.
    void Left(HWND hwnd)
    {
        m_tracking = false;
        Set(hwnd, false);
    }

private:
    void Set(HWND hwnd, bool hovered)
    {
        if (hovered != m_hovered) {
            m_hovered = hovered;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
    }
    bool m_hovered = false;
    bool m_tracking = false;
};
