#include "frmMain.h"

#include "Exception.h"
#include "FilePath.h"
#include "TApplication.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TPanel.h"

#include <vector>

Tfrm_MAIN* frm_MAIN = nullptr;

namespace
{
// The program file's path, however long it is.
std::string ModuleFileName()
{
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n < buffer.size())
            return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}
} // namespace

void InitMainUnitGlobals()
{
    InitMainUnitGlobals(ExtractFilePath(ModuleFileName()));
}

Tfrm_MAIN::Tfrm_MAIN()
    : TMainWindow(static_cast<IMainView&>(*this))
{
    // The global names the window from the start, as the handlers expect.
    frm_MAIN = this;
    BuildForm();
    BindEvents();
    DragAcceptFiles(m_hwnd, TRUE);
}

Tfrm_MAIN::~Tfrm_MAIN()
{
    if (m_hwnd && IsWindow(m_hwnd)) {
        m_closing = true;
        DestroyWindow(m_hwnd);
    }
    if (frm_MAIN == this)
        frm_MAIN = nullptr;
}

LRESULT Tfrm_MAIN::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
        // Dropped files go to WMDropFiles and nowhere else.
        HANDLE_MSG(hwnd, WM_DROPFILES, OnDropFiles);
        HANDLE_MSG(hwnd, WM_ACTIVATE, OnActivate);
        case WM_ERASEBKGND: return TRUE;
        case WM_COMMAND: return 0; // Enter and Escape of the keyboard handling do nothing here
        default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void Tfrm_MAIN::OnPaint(HWND hwnd)
{
    TPaintDc paint(hwnd);
    RECT r{};
    GetClientRect(hwnd, &r);
    FillSolid(paint.dc(), r, RGB(255, 251, 240)); // clCream, hidden by pan_MAIN
}

void Tfrm_MAIN::OnClose(HWND)
{
    Close();
}

void Tfrm_MAIN::Close()
{
    if (m_closing)
        return;
    m_closing = true;
    FormClose();
    DestroyWindow(m_hwnd);
}

void Tfrm_MAIN::OnDestroy(HWND hwnd)
{
    DragAcceptFiles(hwnd, FALSE);
    if (Application && Application->MainWindow() == hwnd)
        PostQuitMessage(0);
}

void Tfrm_MAIN::OnActivate(HWND hwnd, UINT state, HWND other, BOOL minimized)
{
    // As a dialog does: the focus leaves with the window and comes back to
    // the same control, not to the window itself.
    const HWND focus = GetFocus();
    if (state == WA_INACTIVE) {
        if (focus && IsChild(hwnd, focus))
            m_focus = focus;
        return;
    }
    if (!minimized && m_focus && IsWindow(m_focus) && IsWindowEnabled(m_focus)) {
        SetFocus(m_focus);
        return;
    }
    FORWARD_WM_ACTIVATE(hwnd, state, other, minimized, DefWindowProcA);
}

void Tfrm_MAIN::OnDropFiles(HWND, HDROP drop)
{
    WMDropFiles(drop);
}

void Tfrm_MAIN::SetStayOnTop(bool on)
{
    SetWindowPos(m_hwnd, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool Tfrm_MAIN::StayOnTop() const
{
    return (GetWindowLongA(m_hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

POINT Tfrm_MAIN::Position() const
{
    WINDOWPLACEMENT wp{};
    wp.length = sizeof(wp);
    GetWindowPlacement(m_hwnd, &wp);
    // The place it comes back to, also while it is minimised.
    if (IsIconic(m_hwnd))
        return POINT{wp.rcNormalPosition.left, wp.rcNormalPosition.top};
    RECT r{};
    GetWindowRect(m_hwnd, &r);
    return POINT{r.left, r.top};
}

void Tfrm_MAIN::SetPosition(int left, int top)
{
    SetWindowPos(m_hwnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Tfrm_MAIN::WMDropFiles(HDROP drop)
{
    // The first name, read whole: its length first, then the name, however long.
    const UINT length = DragQueryFileA(drop, 0, nullptr, 0);
    std::vector<char> name(static_cast<std::size_t>(length) + 1, '\0');
    const UINT read = DragQueryFileA(drop, 0, name.data(), length + 1);
    // Finish the drop first, so the program the file came from is not held up
    // while the checksum is computed.
    DragFinish(drop);
    WMDropFiles(std::string(name.data(), read));
}
