#pragma once

#include "Handles.h"
#include "TBaseWindow.h"

#include <string>
#include <vector>

// The opened list of a drop-down box: a list box in a framed pop-up right
// below the field, as wide as it, one row per item. While it is open it
// holds the pointer and the keys (a short modal loop): the row under the
// pointer lights up, Up and Down move the light, a click on a row or Enter
// takes that row, Escape or a click elsewhere closes it without a choice.
class TDropDownList final : public TBaseWindow<TDropDownList>
{
public:
    struct TLook
    {
        HFONT font;
        COLORREF color;     // rows
        COLORREF fontColor; // text of the rows that are not lit
        int itemHeight;
    };

    TDropDownList(HWND field, const std::vector<std::string>& items, int current, const TLook& look);
    ~TDropDownList();

    // Shows the list until it closes; the chosen row, or -1 without a choice.
    int Run();
    // The list box inside the frame.
    HWND ListHandle() const { return m_list; }

private:
    friend class TBaseWindow<TDropDownList>;
    static constexpr const char* WindowProperty = "QuarvelDropDownList";

    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void OnPaint(HWND hwnd);
    HBRUSH OnCtlColor(HWND hwnd, HDC dc, HWND child, int type);
    void OnMouseMove(HWND hwnd, int x, int y, UINT keyFlags);
    void OnButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keyFlags);
    void OnLButtonUp(HWND hwnd, int x, int y, UINT keyFlags);
    void OnKeyDown(HWND hwnd, UINT vk, BOOL down, int repeat, UINT flags);

    void CreateWindows(HWND field, const std::vector<std::string>& items);
    // The row under a point of the frame window, or -1.
    int RowAt(int x, int y) const;
    void Light(int row);
    void Close(int chosen);

    TLook m_look;
    int m_count;
    TBrushHandle m_brush;
    HWND m_list = nullptr;
    bool m_open = false;
    int m_chosen = -1;
};
