/*
 * Wraps a system EDIT child in a painted frame. The outer window paints the field colour and the
 * border, while the child, created in Created at an inset from the client edges, does all the text
 * handling. Focus, clicks and fonts that reach the outer window are passed on to the child, and
 * its EN_CHANGE notifications become OnChange calls. The child takes its colours from OnCtlColor,
 * which hands out m_brush, so SetColorFlat recreates that brush and repaints both windows. Every
 * text accessor talks to the child directly.
 */
#include "TFlatEdit.h"

#include "Handles.h"

#include <vector>

namespace
{
// The edit control sits inside the frame and a gap of one pixel.
constexpr int Inset = 2;
} // namespace

TFlatEdit::TFlatEdit(std::string name)
    : TControl(std::move(name), true)
{
    Register("TFlatEdit", LoadCursorA(nullptr, IDC_IBEAM));
    // The brush exists from the start, in the default flat colour, so OnCtlColor always has one to
    // return.
    m_brush = CreateSolidBrush(m_colors.colorFlat);
}

TFlatEdit::~TFlatEdit()
{
    // The child may already be gone along with its parent window, hence the IsWindow check before
    // destroying it.
    if (m_edit && IsWindow(m_edit))
        DestroyWindow(m_edit);
    m_edit = nullptr;
    DeleteObject(m_brush);
}

void TFlatEdit::Created()
{
    RECT r{};
    GetClientRect(m_hwnd, &r);
    // The child sits Inset pixels in from the left, right and bottom, and one pixel further down
    // at the top. For example, a 100 x 21 client gives an edit at (2, 3) that is 96 x 16.
    m_edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, Inset, Inset + 1,
                             r.right - 2 * Inset, r.bottom - 2 * Inset - 1, m_hwnd, nullptr, GetModuleHandleA(nullptr),
                             nullptr);
}

LRESULT TFlatEdit::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_CTLCOLOREDIT, OnCtlColor);
        HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColor);
        HANDLE_MSG(hwnd, WM_SETFOCUS, OnSetFocus);
        // WM_SETFONT is forwarded so the child shows its text in the font given to this control.
        case WM_SETFONT: SendMessageA(m_edit, WM_SETFONT, wParam, lParam); return 0;
        // A click on the frame puts the focus into the edit.
        case WM_LBUTTONDOWN: SetFocus(m_edit); return 0;
        default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void TFlatEdit::PaintWindow(HDC dc, const RECT& client)
{
    FillSolid(dc, client, m_colors.colorFlat);
    RECT frame = client;
    Frame3D(dc, frame, m_colors.colorBorder, m_colors.colorBorder);
}

void TFlatEdit::OnCommand(HWND, int, HWND control, UINT code)
{
    if (control == m_edit && code == EN_CHANGE && OnChange)
        OnChange();
}

HBRUSH TFlatEdit::OnCtlColor(HWND, HDC dc, HWND, int)
{
    // White also while read-only, focused or not.
    SetTextColor(dc, m_colors.fontColor);
    SetBkColor(dc, m_colors.colorFlat);
    // Returning the brush makes the child paint its background in the field colour. The brush must
    // outlive this call, so it is kept as a member.
    return m_brush;
}

void TFlatEdit::OnSetFocus(HWND, HWND)
{
    // Focus that arrives at the outer window is handed straight on to the child.
    SetFocus(m_edit);
}

std::string TFlatEdit::Text() const
{
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(m_edit)) + 1, '\0');
    GetWindowTextA(m_edit, text.data(), static_cast<int>(text.size()));
    return text.data();
}

void TFlatEdit::SetText(const std::string& text)
{
    SetWindowTextA(m_edit, text.c_str());
}

void TFlatEdit::Clear()
{
    SetWindowTextA(m_edit, "");
}

void TFlatEdit::SelectAll()
{
    // The range 0 to -1 selects the whole text.
    SendMessageA(m_edit, EM_SETSEL, 0, -1);
}

void TFlatEdit::CopyToClipboard()
{
    SendMessageA(m_edit, WM_COPY, 0, 0);
}

void TFlatEdit::PasteFromClipboard()
{
    SendMessageA(m_edit, WM_PASTE, 0, 0);
}

void TFlatEdit::SetMaxLength(int length)
{
    // With EM_LIMITTEXT, a length of 0 lets the edit control use its own maximum.
    SendMessageA(m_edit, EM_LIMITTEXT, static_cast<WPARAM>(length), 0);
}

void TFlatEdit::SetReadOnly(bool on)
{
    SendMessageA(m_edit, EM_SETREADONLY, on ? TRUE : FALSE, 0);
}

void TFlatEdit::SetColorFlat(COLORREF color)
{
    m_colors.colorFlat = color;
    // The old brush is deleted before the new one replaces it. The child is invalidated with
    // erasing, so its background is redrawn in the new colour.
    DeleteObject(m_brush);
    m_brush = CreateSolidBrush(color);
    Invalidate();
    InvalidateRect(m_edit, nullptr, TRUE);
}
