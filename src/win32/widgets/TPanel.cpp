#include "TPanel.h"

#include "Handles.h"

namespace
{
const COLORREF kHighlight = RGB(255, 255, 255);
const COLORREF kShadow = RGB(128, 128, 128);
const COLORREF kDarkShadow = RGB(64, 64, 64);
const COLORREF kLight = RGB(212, 208, 200);
} // namespace

TPanel::TPanel(std::string name)
    : TControl(std::move(name), true)
{
    Register("TPanel");
}

LRESULT TPanel::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMoveMsg);
        case WM_COMMAND:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            // The flat controls' notifications go up to the form.
            return SendMessageA(GetParent(hwnd), msg, wParam, lParam);
        default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void TPanel::SetColor(COLORREF color)
{
    m_color = color;
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    m_bevelOuter = cut;
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    m_bevelInner = cut;
    Invalidate();
}

void TPanel::SetBorderSingle(bool on)
{
    m_borderSingle = on;
    Invalidate();
}

void TPanel::DrawBevel(HDC dc, RECT& rect, TBevelCut cut) const
{
    if (cut == TBevelCut::Raised)
        Frame3D(dc, rect, kHighlight, kShadow);
    else if (cut == TBevelCut::Lowered)
        Frame3D(dc, rect, kShadow, kHighlight);
}

void TPanel::PaintBackground(HDC dc)
{
    RECT r{};
    GetClientRect(m_hwnd, &r);
    if (m_borderSingle) {
        // Sunken client edge: outer ring shadow / highlight, inner ring dark / light.
        Frame3D(dc, r, kShadow, kHighlight);
        Frame3D(dc, r, kDarkShadow, kLight);
    }
    DrawBevel(dc, r, m_bevelOuter);
    DrawBevel(dc, r, m_bevelInner);
    if (r.right > r.left && r.bottom > r.top)
        FillSolid(dc, r, m_color);
}

void TPanel::OnMouseMoveMsg(HWND, int, int, UINT)
{
    if (OnMouseMove)
        OnMouseMove();
}
