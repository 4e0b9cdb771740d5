#include "TFlatButton.h"

#include "Handles.h"
#include "TPicture.h"

namespace
{
const COLORREF kDisabledText = RGB(128, 128, 128);
}

TFlatButton::TFlatButton(std::string name)
    : TControl(std::move(name), true)
{
    Register("TFlatButton");
}

LRESULT TFlatButton::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMoveMsg);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnLButtonUp);
        HANDLE_MSG(hwnd, WM_ENABLE, OnEnable);
        HANDLE_MSG(hwnd, WM_SHOWWINDOW, OnShowWindow);
        case WM_MOUSELEAVE: m_hover.Left(hwnd); return 0;
        case WM_CAPTURECHANGED: m_press.Lost(hwnd); return 0;
        default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void TFlatButton::SetCaption(const std::string& caption)
{
    m_caption = caption;
    Invalidate();
}

void TFlatButton::SetGlyph(const TPicture* glyph)
{
    m_glyph = glyph;
    Invalidate();
}

void TFlatButton::SetLayout(TGlyphLayout layout)
{
    m_layout = layout;
    Invalidate();
}

void TFlatButton::SetMargin(int margin)
{
    m_margin = margin;
    Invalidate();
}

TFlatButton::TPlacement TFlatButton::Place(SIZE client, SIZE glyph, SIZE caption) const
{
    const bool both = glyph.cx > 0 && caption.cx > 0;
    const int spacing = both ? m_spacing : 0;
    const bool horizontal = m_layout != TGlyphLayout::Top;
    int margin = m_margin;
    if (margin < 0) {
        margin = horizontal ? (client.cx - (glyph.cx + spacing + caption.cx) + 1) / 2
                            : (client.cy - (glyph.cy + spacing + caption.cy) + 1) / 2;
    }
    TPlacement p{};
    if (horizontal) {
        p.glyph.y = (client.cy - glyph.cy + 1) / 2;
        p.caption.y = (client.cy - caption.cy + 1) / 2;
        if (m_layout == TGlyphLayout::Left) {
            p.glyph.x = margin;
            p.caption.x = margin + glyph.cx + spacing;
        } else {
            p.glyph.x = client.cx - margin - glyph.cx;
            p.caption.x = p.glyph.x - spacing - caption.cx;
        }
    } else {
        p.glyph.x = (client.cx - glyph.cx + 1) / 2;
        p.caption.x = (client.cx - caption.cx + 1) / 2;
        p.glyph.y = margin;
        p.caption.y = margin + glyph.cy + spacing;
    }
    return p;
}

void TFlatButton::PaintWindow(HDC dc, const RECT& client)
{
    const bool enabled = Enabled();
    const bool pressed = enabled && Pressed();
    const bool hot = enabled && m_hover.Hovered();
    RECT face = client;
    if (pressed) {
        Frame3D(dc, face, m_colorShadow, m_colorHighLight);
        FillSolid(dc, face, m_colorDown);
    } else if (hot) {
        Frame3D(dc, face, m_colorHighLight, m_colorShadow);
        FillSolid(dc, face, m_colorFocused);
    } else {
        Frame3D(dc, face, m_colorBorder, m_colorBorder);
        FillSolid(dc, face, m_color);
    }
    TSelectObject font(dc, Font() ? Font() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    SIZE captionSize{0, 0};
    if (!m_caption.empty()) {
        GetTextExtentPoint32A(dc, m_caption.c_str(), static_cast<int>(m_caption.size()), &captionSize);
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        captionSize.cy = tm.tmHeight;
    }
    const SIZE glyphSize = m_glyph ? SIZE{m_glyph->Width(), m_glyph->Height()} : SIZE{0, 0};
    TPlacement where = Place(SIZE{client.right, client.bottom}, glyphSize, captionSize);
    if (pressed) {
        // The contents sink with the face.
        where.glyph.x += 1;
        where.glyph.y += 1;
        where.caption.x += 1;
        where.caption.y += 1;
    }
    if (m_glyph)
        m_glyph->Draw(dc, where.glyph.x, where.glyph.y, glyphSize.cx, glyphSize.cy, true, !enabled);
    if (!m_caption.empty()) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, enabled ? m_fontColor : kDisabledText);
        TextOutA(dc, where.caption.x, where.caption.y, m_caption.c_str(), static_cast<int>(m_caption.size()));
    }
}

void TFlatButton::OnMouseMoveMsg(HWND hwnd, int x, int y, UINT)
{
    m_hover.Moved(hwnd, TPressTracker::Inside(hwnd, x, y));
}

void TFlatButton::OnLButtonDown(HWND hwnd, BOOL, int, int, UINT)
{
    m_press.Down(hwnd);
}

void TFlatButton::OnLButtonUp(HWND hwnd, int x, int y, UINT)
{
    const bool clicked = m_press.Up(hwnd, x, y);
    m_hover.Moved(hwnd, TPressTracker::Inside(hwnd, x, y));
    if (clicked && Enabled() && OnClick)
        OnClick();
}

void TFlatButton::OnEnable(HWND hwnd, BOOL enable)
{
    if (!enable)
        m_hover.Left(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void TFlatButton::OnShowWindow(HWND hwnd, BOOL show, UINT)
{
    // No leave message comes for a button hidden under the pointer.
    if (!show)
        m_hover.Left(hwnd);
}
