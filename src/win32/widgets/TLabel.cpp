/*
 * Shows a text whose caption lives in the window text. PaintSelf fills the background with the
 * label's own colour or its parent's and draws the caption with DrawTextA. AdjustBounds runs on
 * creation and after caption, auto size and word wrap changes, and measures the caption with the
 * same format flags to resize the control.
 */
#include "TLabel.h"

#include "Handles.h"

#include <vector>

TLabel::TLabel(std::string name)
    : TGraphicControl(std::move(name))
{
    RegisterClass("TLabel");
}

void TLabel::Created()
{
    AdjustBounds();
}

std::string TLabel::Caption() const
{
    // Length plus one for the terminator; a zero length leaves just the terminator, so the caption
    // is empty.
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(m_hwnd)) + 1, '\0');
    GetWindowTextA(m_hwnd, text.data(), static_cast<int>(text.size()));
    return text.data();
}

void TLabel::SetCaption(const std::string& caption)
{
    SetWindowTextA(m_hwnd, caption.c_str());
    AdjustBounds();
    Invalidate();
}

void TLabel::SetTransparent(bool on)
{
    m_transparent = on;
    Invalidate();
}

void TLabel::SetColor(COLORREF color)
{
    m_hasColor = true;
    m_color = color;
    Invalidate();
}

void TLabel::SetFontColor(COLORREF color)
{
    m_fontColor = color;
    Invalidate();
}

void TLabel::SetAutoSize(bool on)
{
    m_autoSize = on;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    Invalidate();
}

void TLabel::SetWordWrap(bool on)
{
    m_wordWrap = on;
    AdjustBounds();
}

UINT TLabel::TextFormat() const
{
    // DT_NOPREFIX keeps an ampersand as plain text rather than underlining the next letter.
    UINT format = DT_NOPREFIX | DT_TOP;
    format |= m_alignment == TAlignment::Center ? DT_CENTER : m_alignment == TAlignment::Right ? DT_RIGHT : DT_LEFT;
    format |= m_wordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    return format;
}

void TLabel::AdjustBounds()
{
    // With no font nothing is measured, although painting falls back to the stock GUI font.
    if (!m_autoSize || !m_hwnd || !Font())
        return;
    const std::string caption = Caption();
    // An empty caption is measured as one space so the label keeps the height of a line.
    const std::string measured = caption.empty() ? std::string(1, ' ') : caption;
    RECT bounds = BoundsRect();
    // With word wrap the current width limits the lines; DT_CALCRECT then writes the needed right
    // and bottom into text without drawing.
    RECT text{0, 0, bounds.right - bounds.left, 0};
    {
        TWindowDc window(m_hwnd);
        TSelectObject font(window.dc(), Font());
        DrawTextA(window.dc(), measured.c_str(), -1, &text, TextFormat() | DT_CALCRECT);
    }
    // Wrapped labels keep their width and change only their height. A right-aligned single-line
    // label spanning 10..110 whose text needs 60 moves to 50..110.
    int width = m_wordWrap ? bounds.right - bounds.left : text.right;
    int left = bounds.left;
    // Right-aligned labels grow and shrink to the left.
    if (m_alignment == TAlignment::Right && !m_wordWrap)
        left = bounds.right - width;
    SetBounds(left, bounds.top, width, text.bottom);
}

void TLabel::PaintSelf(HDC dc)
{
    RECT r{};
    GetClientRect(m_hwnd, &r);
    if (!m_transparent) {
        COLORREF back = m_color;
        if (!m_hasColor)
            back = ParentColor(m_hwnd);
        FillSolid(dc, r, back);
    }
    const std::string caption = Caption();
    TSelectObject font(dc, Font() ? Font() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, m_fontColor);
    DrawTextA(dc, caption.c_str(), -1, &r, TextFormat());
}
