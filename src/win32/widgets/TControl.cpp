/*
 * Implements the base control: class registration, creation with the object handed to the shared
 * window procedure, state kept in the window itself, and the painting helpers. Windowed controls
 * paint through OnPaint into an off-screen buffer; surface controls compose themselves with
 * PaintComposed from the parent's background, the visible surface siblings below them, then
 * PaintSelf. BringToFront keeps windowed siblings above surface ones in z-order, and Invalidate of
 * a surface control also repaints the overlapping surface siblings above it. The free functions at
 * the end supply solid fills, the 3D frame and conversions between RECT and TFormRect.
 */
#include "TControl.h"

#include "Handles.h"
#include "TForm.h"
#include "WidgetGeometry.h"

#include <set>

TControl::TControl(std::string name, bool windowed)
    : m_name(std::move(name))
    , m_windowed(windowed)
{
}

TControl::~TControl()
{
    DestroyBoundWindow();
}

void TControl::Register(const char* className, HCURSOR cursor)
{
    // Registering a name twice fails, so names already seen return early; the set is keyed by name
    // only, so the first cursor given for a name is the one kept.
    static std::set<std::string> registered;
    if (!registered.insert(className).second)
        return;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_DBLCLKS;
    // Every class shares TBaseWindow's procedure, which routes messages to the object passed as
    // creation parameter in Create.
    wc.lpfnWndProc = WndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = className;
    RegisterClassExA(&wc);
}

void TControl::OnPaint(HWND hwnd)
{
    TPaintDc paint(hwnd);
    RECT r{};
    GetClientRect(hwnd, &r);
    // The whole client area is painted off-screen and copied in one BitBlt; OnEraseBkgnd skips
    // erasing for the same reason.
    PaintBuffered(paint.dc(), r.right, r.bottom, [&](HDC dc) { PaintWindow(dc, r); });
}

BOOL TControl::OnEraseBkgnd(HWND, HDC)
{
    return TRUE; // WM_PAINT covers every pixel
}

void TControl::PaintWindow(HDC dc, const RECT& client)
{
    FillSolid(dc, client, Color());
}

void TControl::Create(HWND parent, int id, int left, int top, int width, int height)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | Style();
    // Passing this as lpCreateParams lets WM_NCCREATE bind the object to the window before
    // CreateWindowExA returns; Created runs whether or not the window was made.
    CreateWindowExA(ExStyle(), ClassName(), "", style, left, top, width, height, parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), this);
    Created();
}

RECT TControl::BoundsRect() const
{
    RECT r{};
    GetWindowRect(m_hwnd, &r);
    // A RECT is two POINTs, so both corners are mapped from screen to parent client coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(m_hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool TControl::Visible() const
{
    return (GetWindowLongA(m_hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void TControl::SetVisible(bool visible)
{
    // Setting the state it has already is no change.
    if (Visible() != visible)
        ShowWindow(m_hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

bool TControl::Enabled() const
{
    return IsWindowEnabled(m_hwnd) != FALSE;
}

void TControl::SetEnabled(bool enabled)
{
    if (Enabled() != enabled) {
        EnableWindow(m_hwnd, enabled);
        // Invalidate, not just the window's own repaint, so surface controls above this one follow
        // the new look too.
        Invalidate();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    SetWindowPos(m_hwnd, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::SetAccessibleName(const std::string& name)
{
    SetWindowTextA(m_hwnd, name.c_str());
}

void TControl::SetFont(HFONT font)
{
    m_font = font;
    // Before the window exists only m_font is kept; FALSE asks for no redraw, which Invalidate
    // covers.
    if (m_hwnd)
        SendMessageA(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    Invalidate();
}

void TControl::SetHint(const std::string& hint)
{
    m_hint = hint;
    if (OnHintChanged)
        OnHintChanged(*this);
}

void TControl::Invalidate()
{
    if (!m_hwnd)
        return;
    // FALSE: no background erase, since painting covers every pixel.
    InvalidateRect(m_hwnd, nullptr, FALSE);
    // A windowed control paints only itself, so nothing of it shows through its siblings.
    if (m_windowed)
        return;
    // Surface controls above this one show it through their transparent parts.
    const RECT mine = BoundsRect();
    // GW_HWNDPREV walks upward in z-order; surface siblings above that overlap this control draw
    // its pixels into their own through PaintComposed, so they repaint too.
    for (HWND h = GetWindow(m_hwnd, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV)) {
        TControl* above = FromHandle(h);
        RECT both;
        // Windows that are not TControls get an empty rect and are skipped by the check below.
        const RECT theirs = above ? above->BoundsRect() : RECT{};
        if (above && !above->m_windowed && IntersectRect(&both, &mine, &theirs))
            InvalidateRect(h, nullptr, FALSE);
    }
}

void TControl::BringToFront()
{
    // Windowed controls go above every sibling.
    HWND after = HWND_TOP;
    if (!m_windowed) {
        // Just below the lowest panel or flat control.
        for (HWND h = GetWindow(GetParent(m_hwnd), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            TControl* sibling = FromHandle(h);
            if (!sibling || !sibling->m_windowed)
                break;
            after = h;
        }
    }
    if (after != m_hwnd)
        SetWindowPos(m_hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

// Paints nothing; surface controls override it.
void TControl::PaintSelf(HDC)
{
}

void TControl::PaintBackground(HDC dc)
{
    RECT r{};
    GetClientRect(m_hwnd, &r);
    // Button face by default; subclasses may override.
    FillSolid(dc, r, GetSysColor(COLOR_BTNFACE));
}

void TControl::PaintComposed(HDC dc)
{
    HWND parentHwnd = GetParent(m_hwnd);
    const RECT mine = BoundsRect();
    POINT old{};
    // The parent paints with the origin moved by this control's place, so the parent's pixel at
    // the control's top-left lands at dc (0,0). Example: a control at (10,20) sets the origin to
    // (-10,-20).
    if (TControl* parent = FromHandle(parentHwnd)) {
        SetViewportOrgEx(dc, -mine.left, -mine.top, &old);
        parent->PaintBackground(dc);
    } else {
        // A form: its colour all over.
        FillSolid(dc, RECT{0, 0, mine.right - mine.left, mine.bottom - mine.top}, ParentColor(m_hwnd));
    }
    // The surface controls below this one, bottom first.
    HWND bottom = GetWindow(m_hwnd, GW_HWNDLAST);
    // From the bottom of z-order up to this control, each visible, overlapping surface sibling
    // paints in its own coordinates, shifted by its place relative to this control. Example: this
    // at (10,20), a sibling at (5,20): origin (-5,0).
    for (HWND h = bottom; h && h != m_hwnd; h = GetWindow(h, GW_HWNDPREV)) {
        TControl* below = FromHandle(h);
        if (!below || below->m_windowed || !below->Visible())
            continue;
        const RECT theirs = below->BoundsRect();
        RECT both;
        if (!IntersectRect(&both, &mine, &theirs))
            continue;
        SetViewportOrgEx(dc, theirs.left - mine.left, theirs.top - mine.top, nullptr);
        below->PaintSelf(dc);
    }
    // Back to the control's own coordinates for its PaintSelf.
    SetViewportOrgEx(dc, 0, 0, nullptr);
    PaintSelf(dc);
}

COLORREF ParentColor(HWND child)
{
    HWND parent = GetParent(child);
    // A control parent gives its colour, then a form parent, else the button face.
    if (TControl* control = TControl::FromHandle(parent))
        return control->Color();
    if (TForm* form = TForm::FromHandle(parent))
        return form->Color();
    return GetSysColor(COLOR_BTNFACE);
}

void PaintBuffered(HDC dc, int width, int height, const std::function<void(HDC)>& paint)
{
    // An empty or negative size paints nothing and never calls paint.
    if (width <= 0 || height <= 0)
        return;
    // The buffer is made to match the screen rather than dc, so it works even when dc is null.
    HDC screen = GetDC(nullptr);
    TMemoryDc memory(CreateCompatibleDC(screen));
    TBitmapHandle bitmap(CreateCompatibleBitmap(screen, width, height));
    ReleaseDC(nullptr, screen);
    {
        // The selection lives in this block, so it ends before memory and bitmap are released.
        TSelectObject select(memory.get(), bitmap.get());
        paint(memory.get());
        // With a null dc, paint still runs into the buffer but nothing is copied.
        if (dc)
            BitBlt(dc, 0, 0, width, height, memory.get(), 0, 0, SRCCOPY);
    }
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color)
{
    const COLORREF old = SetBkColor(dc, color);
    // ETO_OPAQUE with no text fills rect with the background colour; the previous colour is put
    // back after.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(dc, old);
}

void FillSolid(HDC dc, int left, int top, int width, int height, COLORREF color)
{
    // Width and height become an exclusive right and bottom: left 3, width 2 gives right 5.
    const RECT r{left, top, left + width, top + height};
    FillSolid(dc, r, color);
}

TFormRect ToFormRect(const RECT& r)
{
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

RECT ToRect(const TFormRect& r)
{
    return {r.left, r.top, r.right(), r.bottom()};
}

void Frame3D(HDC dc, RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
    const TFormRect box = ToFormRect(rect);
    // An empty box draws nothing and leaves rect unchanged.
    if (box.width <= 0 || box.height <= 0)
        return;
    const TFrameEdges edges = Frame3DEdges(box);
    const auto fill = [dc](const auto& parts, COLORREF color) {
        // A box one pixel wide or high has no left or top edge below the corner.
        for (const TFormRect& part : parts) {
            // Parts with no width or height are skipped.
            if (part.width > 0 && part.height > 0)
                FillSolid(dc, ToRect(part), color);
        }
    };
    fill(edges.topLeft, topLeft);
    fill(edges.bottomRight, bottomRight);
    // rect becomes the inner area that Frame3DEdges leaves inside the frame.
    rect = ToRect(edges.inner);
}
