/*
 * Implements a drop-down box that draws itself and keeps its items and chosen index. Every index
 * change goes through SetItemIndex, which turns out-of-range values into -1 and refreshes the
 * accessible name and the paint. Choose adds the OnClick call used for user choices. A click, F4
 * or Alt+Down runs a TDropDownList from DropDown, and during that run m_dropped points at it so
 * ListHandle can return its list box. The other arrow keys, Home and End step the index without
 * opening the list.
 */
#include "TFlatComboBox.h"

#include "Handles.h"
#include "TDropDownList.h"
#include "WidgetGeometry.h"

TFlatComboBox::TFlatComboBox(std::string name)
    : TControl(std::move(name), true)
{
    Register("TFlatComboBox");
}

LRESULT TFlatComboBox::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_KEYDOWN, OnKeyDown);
        HANDLE_MSG(hwnd, WM_SYSKEYDOWN, OnKeyDown);
        HANDLE_MSG(hwnd, WM_SETFOCUS, OnFocus);
        HANDLE_MSG(hwnd, WM_KILLFOCUS, OnFocus);
        HANDLE_MSG(hwnd, WM_GETDLGCODE, OnGetDlgCode);
        default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void TFlatComboBox::SetItems(std::vector<std::string> items)
{
    m_items = std::move(items);
    // The old index is applied again to the new items, so it drops to -1 when the list is shorter;
    // for example, index 4 with three items becomes -1.
    SetItemIndex(m_index);
}

void TFlatComboBox::SetItemIndex(int index)
{
    m_index = index >= 0 && index < static_cast<int>(m_items.size()) ? index : -1;
    UpdateAccessibleName();
    Invalidate();
}

void TFlatComboBox::Choose(int index)
{
    SetItemIndex(index);
    if (OnClick)
        OnClick();
}

void TFlatComboBox::UpdateAccessibleName()
{
    // Before the window exists, nothing is named. With no item chosen, the name is cleared.
    if (m_hwnd)
        SetAccessibleName(m_index >= 0 ? m_items[static_cast<std::size_t>(m_index)] : std::string());
}

void TFlatComboBox::PaintWindow(HDC dc, const RECT& all)
{
    FillSolid(dc, all, m_colors.color);
    RECT frame = all;
    Frame3D(dc, frame, m_colors.colorBorder, m_colors.colorBorder);
    // The button sits inside the border, parted from the field by a border line.
    const TFormRect button = FlatComboButtonRect(ToFormRect(all));
    FillSolid(dc, ToRect(button), m_colors.colorArrowBackground);
    // A one-pixel column in the border colour along the button's left edge separates it from the
    // field.
    FillSolid(dc, button.left, button.top, 1, button.height, m_colors.colorBorder);
    const COLORREF arrow = Enabled() ? m_colors.colorArrow : WidgetColors::clGrayText;
    for (const TFormRect& row : FlatComboArrow(button))
        FillSolid(dc, ToRect(row), arrow);

    RECT field = ToRect(FlatComboFieldRect(ToFormRect(all)));
    COLORREF text = Enabled() ? m_colors.fontColor : WidgetColors::clGrayText;
    // Focus shows as the selection highlight across the field, and only while an item is shown.
    // With no item, nothing is drawn past the frame and the button.
    if (GetFocus() == m_hwnd && m_index >= 0) {
        FillSolid(dc, field, GetSysColor(COLOR_HIGHLIGHT));
        text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    if (m_index < 0)
        return;
    TSelectObject font(dc, Font() ? Font() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    // The text starts one pixel inside the field.
    field.left += 1;
    const std::string& item = m_items[static_cast<std::size_t>(m_index)];
    DrawTextA(dc, item.c_str(), -1, &field, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TFlatComboBox::DropDown()
{
    // The list lives in this stack frame, and Run returns only once it has closed. So m_dropped is
    // valid exactly between these two assignments, and ListHandle returns nullptr at any other
    // time.
    TDropDownList list(m_hwnd, m_items, m_index, {Font(), m_colors.color, m_colors.fontColor, m_itemHeight});
    m_dropped = &list;
    const int chosen = list.Run();
    m_dropped = nullptr;
    // A result of -1 from Run means no choice, so both the index and OnClick are left alone.
    if (chosen >= 0)
        Choose(chosen);
}

HWND TFlatComboBox::ListHandle() const
{
    return m_dropped ? m_dropped->ListHandle() : nullptr;
}

void TFlatComboBox::OnLButtonDown(HWND hwnd, BOOL, int, int, UINT)
{
    SetFocus(hwnd);
    DropDown();
}

void TFlatComboBox::OnKeyDown(HWND hwnd, UINT vk, BOOL, int, UINT flags)
{
    // Alt+Down arrives as WM_SYSKEYDOWN, which is also routed here, with KF_ALTDOWN set in the
    // flags.
    const bool alt = (flags & KF_ALTDOWN) != 0;
    if (vk == VK_F4 || (alt && vk == VK_DOWN)) {
        DropDown();
        return;
    }
    const int count = static_cast<int>(m_items.size());
    int next = m_index;
    if (vk == VK_DOWN || vk == VK_RIGHT)
        next = m_index + 1 < count ? m_index + 1 : m_index;
    else if (vk == VK_UP || vk == VK_LEFT)
        next = m_index > 0 ? m_index - 1 : (m_index < 0 && count > 0 ? 0 : m_index);
    else if (vk == VK_HOME && count > 0)
        next = 0;
    else if (vk == VK_END && count > 0)
        next = count - 1;
    else {
        // Any other key goes to the default window procedure.
        FORWARD_WM_KEYDOWN(hwnd, vk, 0, flags, DefWindowProcA);
        return;
    }
    // Choose, and with it OnClick, runs only when the index really changes, so Home on the first
    // item does nothing.
    if (next != m_index)
        Choose(next);
}

void TFlatComboBox::OnFocus(HWND hwnd, HWND)
{
    InvalidateRect(hwnd, nullptr, FALSE);
}

UINT TFlatComboBox::OnGetDlgCode(HWND, LPMSG)
{
    // DLGC_WANTARROWS keeps the arrow keys for this control instead of letting a dialog manager
    // move focus with them.
    return DLGC_WANTARROWS;
}
