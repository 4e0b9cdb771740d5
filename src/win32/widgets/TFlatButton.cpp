/*
 * Implements a flat push button that draws itself. The window procedure sends paint, mouse, enable
 * and show messages to handlers that feed two trackers: m_hover for the pointer and m_press for
 * the held mouse button. PaintWindow reads both through Enabled, Pressed and Hovered to choose one
 * of three faces. It then lets FlatButtonPlacement place the glyph and caption from their measured
 * sizes. A click counts only when m_press.Up reports one and the button is enabled. Every setter
 * stores its value and invalidates, so the next paint uses it.
 */
#include "TFlatButton.h"

#include "Handles.h"
#include "TPicture.h"
#include "WidgetGeometry.h"

TFlatButton::TFlatButton(std::string name)
    : TControl(std::move(name), true)
{
    // Registers the window class under the same name that ClassName returns.
    Register("TFlatButton");
}

LRESULT TFlatButton::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMoveMsg);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        // A double click is treated as another press, so a fast second click still presses the
        // button.
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnLButtonUp);
        HANDLE_MSG(hwnd, WM_ENABLE, OnEnable);
        HANDLE_MSG(hwnd, WM_SHOWWINDOW, OnShowWindow);
        // Neither of these messages has a cracker here, so the pointer leaving and the loss of
        // mouse capture go straight to the trackers.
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

// Pressed wins over hot, and both need the button enabled, so a disabled button always paints the
// plain face. The sunk look swaps the frame's light and dark edges, and the plain face uses the
// border colour on both sides.
void TFlatButton::PaintWindow(HDC dc, const RECT& client)
{
    const bool enabled = Enabled();
    const bool pressed = enabled && Pressed();
    const bool hot = enabled && m_hover.Hovered();
    RECT face = client;
    if (pressed) {
        Frame3D(dc, face, m_colors.colorShadow, m_colors.colorHighLight);
        FillSolid(dc, face, m_colors.colorDown);
    } else if (hot) {
        Frame3D(dc, face, m_colors.colorHighLight, m_colors.colorShadow);
        FillSolid(dc, face, m_colors.colorFocused);
    } else {
        Frame3D(dc, face, m_colors.colorBorder, m_colors.colorBorder);
        FillSolid(dc, face, m_colors.color);
    }
    // A button without a font of its own measures and draws in the stock GUI font.
    TSelectObject font(dc, Font() ? Font() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    // An empty caption keeps a zero size, so the placement leaves room for the glyph only. The
    // height is the font's full line height, not the height of the extent.
    TFormSize captionSize{0, 0};
    if (!m_caption.empty()) {
        SIZE extent{};
        GetTextExtentPoint32A(dc, m_caption.c_str(), static_cast<int>(m_caption.size()), &extent);
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        captionSize = {extent.cx, tm.tmHeight};
    }
    const TFormSize glyphSize = m_glyph ? TFormSize{m_glyph->Width(), m_glyph->Height()} : TFormSize{0, 0};
    const TFlatButtonPlacement where = FlatButtonPlacement(ToFormRect(client), glyphSize, captionSize,
                                                           {m_layout, m_margin, FlatButtonSpacing}, pressed);
    if (m_glyph)
        m_glyph->Draw(dc, where.glyph.left, where.glyph.top, glyphSize.width, glyphSize.height, true, !enabled);
    if (!m_caption.empty()) {
        SetBkMode(dc, TRANSPARENT);
        // A disabled caption is grey. TRANSPARENT draws it straight onto the face painted above,
        // with no background box.
        SetTextColor(dc, enabled ? m_colors.fontColor : WidgetColors::clGrayText);
        TextOutA(dc, where.caption.left, where.caption.top, m_caption.c_str(), static_cast<int>(m_caption.size()));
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
    // Up is asked first so the press ends. Hover is then refreshed from the release point, since
    // the pointer may have moved off while the button was held. OnClick runs only if it is set and
    // the button is still enabled.
    const bool clicked = m_press.Up(hwnd, x, y);
    m_hover.Moved(hwnd, TPressTracker::Inside(hwnd, x, y));
    if (clicked && Enabled() && OnClick)
        OnClick();
}

void TFlatButton::OnEnable(HWND hwnd, BOOL enable)
{
    // Hover is dropped on disabling. The repaint then draws the new face without erasing first.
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
