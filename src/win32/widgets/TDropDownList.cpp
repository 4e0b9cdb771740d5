/*
 * Shows the open list of a drop-down field as a topmost popup window holding a child LISTBOX, run
 * as a modal loop of its own. The constructor registers the class, creates both windows beside the
 * field within the monitor's work area and lights the current row; Run shows the popup without
 * activating it, captures the mouse and pumps messages until Close clears m_open, then returns the
 * chosen row or -1. Key messages are redirected to the popup and mouse input arrives through
 * capture, so the popup's handlers make every choice while the field keeps the focus. Run destroys
 * the windows before it returns, so one object serves one opening.
 */
#include "TDropDownList.h"

#include "FormDesc.h"
#include "TControl.h"

namespace
{
const char* const kClassName = "TDropDownList";

void RegisterClassOnce(WNDPROC proc)
{
    // The flag is set only when registration succeeds, so a failed registration is tried again at
    // the next construction.
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    // CS_SAVEBITS keeps the pixels under the popup, so closing it need not repaint what it
    // covered.
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    registered = RegisterClassExA(&wc) != 0;
}

// The work area of the screen that shows the field.
RECT WorkAreaOf(HWND hwnd)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    // MONITOR_DEFAULTTONEAREST always yields a monitor; the work area from SystemParametersInfoA
    // is used only if GetMonitorInfoA fails.
    if (GetMonitorInfoA(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info))
        return info.rcWork;
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

bool IsKeyMessage(UINT msg)
{
    // Covers key downs, releases, characters and their system forms.
    return msg >= WM_KEYFIRST && msg <= WM_KEYLAST;
}
} // namespace

TDropDownList::TDropDownList(HWND field, const std::vector<std::string>& items, int current, const TLook& look)
    : m_look(look)
    , m_count(static_cast<int>(items.size()))
    , m_brush(CreateSolidBrush(look.color))
{
    RegisterClassOnce(WndProc);
    // A look without a font falls back to the stock GUI font.
    if (!m_look.font)
        m_look.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    CreateWindows(field, items);
    Light(current);
}

TDropDownList::~TDropDownList()
{
    DestroyBoundWindow();
}

void TDropDownList::CreateWindows(HWND field, const std::vector<std::string>& items)
{
    RECT fieldRect{};
    // Screen coordinates, as the popup's position needs.
    GetWindowRect(field, &fieldRect);
    // The place comes from the field's screen rectangle, the row count and height, and the work
    // area.
    const TFormRect place =
        DropDownListRect(ToFormRect(fieldRect), m_count, m_look.itemHeight, ToFormRect(WorkAreaOf(field)));
    // Unowned by the taskbar and never activated: the field keeps the focus.
    // The window binds itself to m_hwnd as it is created.
    if (!CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, "", WS_POPUP, place.left, place.top, place.width,
                         place.height, GetAncestor(field, GA_ROOT), nullptr, GetModuleHandleA(nullptr), this))
        return;
    // The list box is inset by the frame on each side; OnPaint draws the border in the strip
    // around it.
    constexpr int f = DropDownFrame;
    m_list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT, f, f, place.width - 2 * f,
                             place.height - 2 * f, m_hwnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    // FALSE: no redraw, the window is not shown yet.
    SetWindowFont(m_list, m_look.font, FALSE);
    for (const std::string& item : items)
        ListBox_AddString(m_list, item.c_str());
    // After the font, which sets a height of its own.
    ListBox_SetItemHeight(m_list, 0, m_look.itemHeight);
}

int TDropDownList::Run()
{
    // If either window failed to be created, nothing is shown and -1 is returned.
    if (!m_hwnd || !m_list)
        return -1;
    // SWP_NOACTIVATE with SWP_SHOWWINDOW shows the popup without taking activation from the
    // field's form.
    SetWindowPos(m_hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_open = true;
    // With the capture every mouse message comes here, including presses outside the popup, which
    // OnButtonDown uses to close.
    SetCapture(m_hwnd);
    MSG msg;
    while (m_open) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        // 0 means WM_QUIT was taken, which is posted again; -1 is an error and just ends the list.
        if (got <= 0) {
            // The program ends: the main loop must still see it.
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // The keys belong to the open list, whichever window they were meant for.
        if (IsKeyMessage(msg.message))
            msg.hwnd = m_hwnd;
        // Without TranslateMessage no characters are made; the list acts on key downs only.
        DispatchMessageA(&msg);
    }
    // Also covers the loop ending on WM_QUIT or an error, where Close was not called and m_chosen
    // keeps the value it held.
    m_open = false;
    // Releasing the capture sends WM_CAPTURECHANGED, whose Close is then ignored because m_open is
    // already false.
    if (GetCapture() == m_hwnd)
        ReleaseCapture();
    // m_hwnd becomes null here, so a second Run returns -1 at once.
    DestroyBoundWindow();
    m_list = nullptr;
    return m_chosen;
}

LRESULT TDropDownList::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_CTLCOLORLISTBOX, OnCtlColor);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMove);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnButtonDown);
        HANDLE_MSG(hwnd, WM_RBUTTONDOWN, OnButtonDown);
        HANDLE_MSG(hwnd, WM_MBUTTONDOWN, OnButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnLButtonUp);
        HANDLE_MSG(hwnd, WM_KEYDOWN, OnKeyDown);
        HANDLE_MSG(hwnd, WM_SYSKEYDOWN, OnKeyDown);
        // Losing the capture or a cancel-mode request closes the list with no choice.
        case WM_CAPTURECHANGED:
        case WM_CANCELMODE: Close(-1); return 0;
        default:
            // Other keys (releases, characters) end here too.
            if (IsKeyMessage(msg))
                return 0;
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void TDropDownList::OnPaint(HWND hwnd)
{
    // The frame; the list box covers the rest.
    TPaintDc paint(hwnd);
    RECT r{};
    GetClientRect(hwnd, &r);
    TBrushHandle frame(CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME)));
    // A one-pixel border on the client edge; TBrushHandle frees the brush.
    FrameRect(paint.dc(), &r, frame.get());
}

HBRUSH TDropDownList::OnCtlColor(HWND, HDC dc, HWND, int)
{
    SetTextColor(dc, m_look.fontColor);
    SetBkColor(dc, m_look.color);
    // The object's own brush, so the list box may keep using it while the list is open.
    return m_brush.get();
}

int TDropDownList::RowAt(int x, int y) const
{
    RECT r{};
    GetClientRect(m_hwnd, &r);
    // Outside the client width there is no row; the vertical test is left to DropDownRowAt.
    if (x < r.left || x >= r.right)
        return -1;
    return DropDownRowAt(y, m_count, m_look.itemHeight);
}

void TDropDownList::Light(int row)
{
    // Rows out of range, such as -1 from RowAt, are ignored, and the lit row is not set again.
    if (row >= 0 && row < m_count && ListBox_GetCurSel(m_list) != row)
        ListBox_SetCurSel(m_list, row);
}

void TDropDownList::Close(int chosen)
{
    // Only the first Close counts; later ones, such as from WM_CAPTURECHANGED while closing,
    // change nothing.
    if (!m_open)
        return;
    m_open = false;
    m_chosen = chosen;
    // Wakes the loop should it wait for a message.
    PostMessageA(m_hwnd, WM_NULL, 0, 0);
}

void TDropDownList::OnMouseMove(HWND, int x, int y, UINT)
{
    Light(RowAt(x, y));
}

void TDropDownList::OnButtonDown(HWND hwnd, BOOL, int x, int y, UINT)
{
    RECT r{};
    GetClientRect(hwnd, &r);
    const POINT at{x, y};
    // Under capture a press outside the popup arrives with coordinates outside the client area and
    // closes without a choice; a press inside only lights a row, and the choice waits for the
    // release.
    if (!PtInRect(&r, at))
        Close(-1);
    else
        Light(RowAt(x, y));
}

void TDropDownList::OnLButtonUp(HWND, int x, int y, UINT)
{
    // The release of the press that opened the list lands on the field: no choice.
    const int row = RowAt(x, y);
    // -1 from RowAt, off the rows, keeps the list open.
    if (row >= 0)
        Close(row);
}

void TDropDownList::OnKeyDown(HWND, UINT vk, BOOL, int, UINT flags)
{
    // -1 when no row is lit: Enter then closes with -1, while Down and Up both light row 0.
    const int lit = ListBox_GetCurSel(m_list);
    // Alt held is flagged in the key data of WM_SYSKEYDOWN; Alt with Up or Down closes with the
    // lit row as Enter and F4 do.
    const bool alt = (flags & KF_ALTDOWN) != 0;
    // Down stops at the last row: with 5 rows and row 4 lit, 5 is not below 5, so 4 is lit again
    // and Light does nothing. End with no rows asks for -1, which Light ignores.
    if (vk == VK_ESCAPE)
        Close(-1);
    else if (vk == VK_RETURN || vk == VK_F4 || (alt && (vk == VK_UP || vk == VK_DOWN)))
        Close(lit);
    else if (vk == VK_DOWN)
        Light(lit + 1 < m_count ? lit + 1 : lit);
    else if (vk == VK_UP)
        Light(lit > 0 ? lit - 1 : 0);
    else if (vk == VK_HOME)
        Light(0);
    else if (vk == VK_END)
        Light(m_count - 1);
}
