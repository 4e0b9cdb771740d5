#pragma once

#include "TControl.h"
#include "TPressTracker.h"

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
    static void RegisterClass(const char* className);
    void PaintWindow(HDC dc, const RECT& client) override;

private:
    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMoveMsg(HWND hwnd, int x, int y, UINT keyFlags);
    void OnButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keyFlags);
    void OnLButtonUp(HWND hwnd, int x, int y, UINT keyFlags);
    void OnOtherButtonDown(UINT msg);
    BOOL OnSetCursor(HWND hwnd, HWND hwndCursor, UINT codeHitTest, UINT msg);
    UINT OnNCHitTest(HWND hwnd, int x, int y);

    HCURSOR m_cursor = nullptr;
    TPressTracker m_press;
};
