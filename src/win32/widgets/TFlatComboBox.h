#pragma once

#include "TControl.h"
#include "WidgetColors.h"

class TDropDownList;

#include <vector>

// The flat drop-down list: the chosen item on the field's colour, a black
// arrow on its button; a click, Alt+Down or F4 opens the list below the
// field (TDropDownList), the arrow keys step through the items while it is
// closed. OnClick follows every choice.
class TFlatComboBox final : public TControl
{
public:
    explicit TFlatComboBox(std::string name);

    void SetItems(std::vector<std::string> items);
    const std::vector<std::string>& Items() const { return m_items; }
    int ItemIndex() const { return m_index; }
    // An index outside the list shows no item.
    void SetItemIndex(int index);
    void SetColor(COLORREF color)
    {
        m_colors.color = color;
        Invalidate();
    }
    void SetFontColor(COLORREF color)
    {
        m_colors.fontColor = color;
        Invalidate();
    }
    // Rows of the opened list; 0 for the font's line height.
    void SetItemHeight(int height) { m_itemHeight = height; }
    // The list box of the opened list, nullptr while it is closed.
    HWND ListHandle() const;
    // As a user's choice: sets the index and calls OnClick.
    void Choose(int index);

protected:
    const char* ClassName() const override { return "TFlatComboBox"; }
    DWORD Style() const override { return WS_TABSTOP; }

private:
    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keyFlags);
    void OnKeyDown(HWND hwnd, UINT vk, BOOL down, int repeat, UINT flags);
    void OnFocus(HWND hwnd, HWND other);
    UINT OnGetDlgCode(HWND hwnd, LPMSG msg);
    void DropDown();
    void PaintWindow(HDC dc, const RECT& client) override;
    void UpdateAccessibleName();

    std::vector<std::string> m_items;
    int m_index = -1;
    TFlatComboBoxColors m_colors;
    int m_itemHeight = 0;
    TDropDownList* m_dropped = nullptr;
};
