/*
 * Paints a panel window with its own border, bevels and colour. It passes its children's command
 * and colour notifications up to its parent, so the form's handlers see them as if the children
 * were its own.
 */
#include "TPanel.h"

#include "Handles.h"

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

// Each setter stores its value and repaints; none of them resizes the panel.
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
    // ClientOffset follows this flag, giving 2 pixels while the border is on.
    m_borderSingle = on;
    Invalidate();
}

// Raised puts the highlight first and the shadow second, Lowered the reverse; None draws nothing.
void TPanel::DrawBevel(HDC dc, RECT& rect, TBevelCut cut) const
{
    if (cut == TBevelCut::Raised)
        Frame3D(dc, rect, WidgetColors::clBtnHighlight, WidgetColors::clBtnShadow);
    else if (cut == TBevelCut::Lowered)
        Frame3D(dc, rect, WidgetColors::clBtnShadow, WidgetColors::clBtnHighlight);
}

void TPanel::PaintBackground(HDC dc)
{
    RECT r{};
    GetClientRect(m_hwnd, &r);
    if (m_borderSingle) {
        // Sunken client edge: outer ring shadow / highlight, inner ring dark / light.
        Frame3D(dc, r, WidgetColors::clBtnShadow, WidgetColors::clBtnHighlight);
        Frame3D(dc, r, WidgetColors::cl3DDkShadow, WidgetColors::cl3DLight);
    }
    // The outer bevel goes before the inner one, after the border, all on the same rect r.
    DrawBevel(dc, r, m_bevelOuter);
    DrawBevel(dc, r, m_bevelInner);
    // A panel too small for its rings leaves no inner area, and the fill is then skipped.
    if (r.right > r.left && r.bottom > r.top)
        FillSolid(dc, r, m_color);
}

// Only reports the move; the panel tracks no press or hover.
void TPanel::OnMouseMoveMsg(HWND, int, int, UINT)
{
    if (OnMouseMove)
        OnMouseMove();
}
