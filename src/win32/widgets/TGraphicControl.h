#pragma once

#include "TControl.h"

// A control without a window of its own in the classic library: it paints as
// part of its parent's surface and reports the pointer (labels, images,
// shapes, bevels). One window procedure serves all of them.
class TGraphicControl : public TControl
{
public:
    explicit TGraphicControl(std::string name);

    // The pointer over the control (the hand over links).
    void SetCursor(HCURSOR cursor) { m_cursor = cursor; }

protected:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static void RegisterClass(const char* className);

private:
    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void OnPaint(HWND hwnd);
    BOOL OnEraseBkgnd(HWND hwnd, HDC dc);
    void OnMouseMoveMsg(HWND hwnd, int x, int y, UINT keyFlags);
    void OnButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keyFlags);
    void OnLButtonUp(HWND hwnd, int x, int y, UINT keyFlags);
    void OnOtherButtonDown(UINT msg);
    BOOL OnSetCursor(HWND hwnd, HWND hwndCursor, UINT codeHitTest, UINT msg);
    UINT OnNCHitTest(HWND hwnd, int x, int y);

    HCURSOR m_cursor = nullptr;
    bool m_leftPressed = false;
};
