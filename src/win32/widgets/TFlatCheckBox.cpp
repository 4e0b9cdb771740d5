/*
 * Implements a check box that draws itself. Its state lives in m_checked, and its caption is read
 * back from the window text. Mouse and keyboard both end in Toggle: a click counts when m_press.Up
 * reports one, and a Space key-up always counts. Toggle flips the state, repaints, and calls
 * OnClick if it is set. PaintWindow fills the parent's colour and then draws the box, tick and
 * caption at positions from the FlatCheckBox geometry functions, with a focus rectangle round the
 * caption while the control has focus.
 */
#include "TFlatCheckBox.h"

#include "Handles.h"
#include "WidgetGeometry.h"

#include <vector>

TFlatCheckBox::TFlatCheckBox(std::string name)
    : TControl(std::move(name), true)
{
    Register("TFlatCheckBox");
}

LRESULT TFlatCheckBox::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMoveMsg);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnLButtonUp);
        HANDLE_MSG(hwnd, WM_KEYUP, OnKeyUp);
        HANDLE_MSG(hwnd, WM_SETFOCUS, OnFocus);
        HANDLE_MSG(hwnd, WM_KILLFOCUS, OnFocus);
        HANDLE_MSG(hwnd, WM_GETDLGCODE, OnGetDlgCode);
        case WM_MOUSELEAVE: m_hover.Left(hwnd); return 0;
        default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

// Setting the state from code repaints but never calls OnClick; only Toggle does.
void TFlatCheckBox::SetChecked(bool checked)
{
    m_checked = checked;
    Invalidate();
}

std::string TFlatCheckBox::Caption() const
{
    // The buffer holds the text length plus one for the terminator. An empty caption gives a
    // one-byte buffer and an empty string.
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(m_hwnd)) + 1, '\0');
    GetWindowTextA(m_hwnd, text.data(), static_cast<int>(text.size()));
    return text.data();
}

void TFlatCheckBox::SetCaption(const std::string& caption)
{
    SetAccessibleName(caption);
    Invalidate();
}

void TFlatCheckBox::Toggle()
{
    SetChecked(!m_checked);
    if (OnClick)
        OnClick();
}

void TFlatCheckBox::PaintWindow(HDC dc, const RECT& all)
{
    // The whole client area takes the parent's colour first, because the box and the caption cover
    // only part of it.
    FillSolid(dc, all, ParentColor(m_hwnd));
    const bool enabled = Enabled();
    const TFormRect square = FlatCheckBoxRect(ToFormRect(all));
    COLORREF face = m_colors.color;
    // The pressed face also needs the pointer still over the control. A disabled control always
    // keeps the plain face.
    if (enabled && m_press.Pressed() && m_hover.Hovered())
        face = m_colors.colorDown;
    else if (enabled && m_hover.Hovered())
        face = m_colors.colorFocused;
    RECT box = ToRect(square);
    // The square is filled with the border colour, then shrunk by one pixel on each side and
    // filled with the face, which leaves a one-pixel frame. A square w pixels wide gets a face w -
    // 2 wide.
    FillSolid(dc, box, m_colors.colorBorder);
    InflateRect(&box, -1, -1);
    FillSolid(dc, box, face);
    if (m_checked) {
        const COLORREF tick = enabled ? m_colors.colorCheck : WidgetColors::clGrayText;
        // The tick is a set of filled rectangles from FlatCheckBoxTick, grey while disabled.
        for (const TFormRect& column : FlatCheckBoxTick(square))
            FillSolid(dc, ToRect(column), tick);
    }
    const std::string caption = Caption();
    TSelectObject font(dc, Font() ? Font() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    SIZE size{};
    GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    RECT text = ToRect(FlatCheckBoxCaptionRect(ToFormRect(all), {size.cx, tm.tmHeight}));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, enabled ? m_colors.fontColor : WidgetColors::clGrayText);
    // DT_NOPREFIX prints an ampersand in the caption as it is, not as an underline mark.
    DrawTextA(dc, caption.c_str(), -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    // The focus rectangle is one pixel wider than the text on each side. A control without a
    // caption shows no focus mark at all.
    if (GetFocus() == m_hwnd && !caption.empty()) {
        InflateRect(&text, 1, 0);
        DrawFocusRect(dc, &text);
    }
}

void TFlatCheckBox::OnMouseMoveMsg(HWND hwnd, int x, int y, UINT)
{
    m_hover.Moved(hwnd, TPressTracker::Inside(hwnd, x, y));
}

void TFlatCheckBox::OnLButtonDown(HWND hwnd, BOOL, int, int, UINT)
{
    // Focus is taken on the press, so the focus rectangle appears and Space works afterwards.
    SetFocus(hwnd);
    m_press.Down(hwnd);
}

void TFlatCheckBox::OnLButtonUp(HWND hwnd, int x, int y, UINT)
{
    const bool clicked = m_press.Up(hwnd, x, y);
    m_hover.Moved(hwnd, TPressTracker::Inside(hwnd, x, y));
    if (clicked)
        Toggle();
}

// Toggling on key-up, not key-down, means a held Space toggles once rather than once per key
// repeat.
void TFlatCheckBox::OnKeyUp(HWND, UINT vk, BOOL, int, UINT)
{
    if (vk == VK_SPACE)
        Toggle();
}

void TFlatCheckBox::OnFocus(HWND hwnd, HWND)
{
    InvalidateRect(hwnd, nullptr, FALSE);
}

UINT TFlatCheckBox::OnGetDlgCode(HWND, LPMSG)
{
    // DLGC_WANTCHARS asks a dialog manager to pass character input on to this control.
    return DLGC_WANTCHARS;
}
