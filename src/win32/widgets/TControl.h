#pragma once

#include "FormDesc.h"
#include "TBaseWindow.h"
#include "Win32.h"

#include <functional>
#include <string>

// Base of every control: a child window with the control's name, its place
// in the parent, its enabled and visible state, its hint and its events.
//
// Windowed controls (panels and the flat controls) paint themselves. The
// others (labels, images, shapes, bevels) are windows too, so that they take
// the pointer and carry a name for screen readers, but they paint as parts of
// their parent's surface: what lies below them shows through (PaintComposed).
class TControl : public TBaseWindow<TControl>
{
public:
    TControl(std::string name, bool windowed);
    virtual ~TControl();

    // Creates the window as a child of parent at the given place in the
    // parent's client area; id lets other programs find it (GetDlgItem).
    void Create(HWND parent, int id, int left, int top, int width, int height);

    const std::string& Name() const { return m_name; }
    bool IsWindowed() const { return m_windowed; }
    RECT BoundsRect() const; // in the parent's client area

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetBounds(int left, int top, int width, int height);

    // The text a screen reader reads: the caption, or the hint of a control
    // that shows a picture only.
    void SetAccessibleName(const std::string& name);

    void SetFont(HFONT font);
    HFONT Font() const { return m_font; }

    const std::string& Hint() const { return m_hint; }
    void SetHint(const std::string& hint);

    // Repaints the control and whatever of its parent's surface lies above it.
    void Invalidate();

    // Puts the control above its siblings of the same kind: a picture, label,
    // shape or bevel never rises above a panel or a flat control.
    void BringToFront();

    // Painting of a surface: the control's own pixels, in its own coordinates.
    virtual void PaintSelf(HDC dc);
    // What the children of this control see behind them (panels and forms).
    virtual void PaintBackground(HDC dc);
    // The first pixel of the client area for children (inside a border).
    virtual int ClientOffset() const { return 0; }
    // The colour a child label without a colour of its own fills with.
    virtual COLORREF Color() const { return GetSysColor(COLOR_BTNFACE); }

    std::function<void()> OnClick;
    std::function<void()> OnMouseMove;
    std::function<void(UINT button)> OnMouseDown; // WM_LBUTTONDOWN, WM_RBUTTONDOWN or WM_MBUTTONDOWN
    std::function<void()> OnChange;
    // Called when the hint changes (the form's tool tips follow it).
    std::function<void(TControl&)> OnHintChanged;

protected:
    virtual const char* ClassName() const = 0;
    virtual DWORD Style() const { return 0; }
    virtual DWORD ExStyle() const { return 0; }
    virtual void Created() { }

    // Paints this control into dc as it looks on the screen: the parent's
    // background, the surface controls below it, then itself.
    void PaintComposed(HDC dc);
    // Registers className once; its windows' messages go to HandleMessage
    // (TBaseWindow's window procedure).
    static void Register(const char* className, HCURSOR cursor = nullptr);
    // Every message of the control's window, through the message crackers.
    virtual LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) = 0;

    // WM_PAINT of a window that paints every pixel: PaintWindow into a
    // buffer, shown at once.
    void OnPaint(HWND hwnd);
    BOOL OnEraseBkgnd(HWND hwnd, HDC dc);
    virtual void PaintWindow(HDC dc, const RECT& client);

private:
    friend class TBaseWindow<TControl>;
    static constexpr const char* WindowProperty = "QuarvelControl";

    std::string m_name;
    bool m_windowed;
    HFONT m_font = nullptr;
    std::string m_hint;
};

// The colour of a control's parent: a panel's, or a form's.
COLORREF ParentColor(HWND child);

// Paints a w x h surface into a memory bitmap and copies it to dc at once.
void PaintBuffered(HDC dc, int width, int height, const std::function<void(HDC)>& paint);

// The shared part geometry speaks in left, top, width and height.
TFormRect ToFormRect(const RECT& r);
RECT ToRect(const TFormRect& r);

// The 3D frame of the classic controls; shrinks rect by one pixel.
void Frame3D(HDC dc, RECT& rect, COLORREF topLeft, COLORREF bottomRight);
void FillSolid(HDC dc, const RECT& rect, COLORREF color);
void FillSolid(HDC dc, int left, int top, int width, int height, COLORREF color);
