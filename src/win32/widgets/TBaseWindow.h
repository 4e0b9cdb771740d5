#pragma once

#include "GuardedCall.h"
#include "Win32.h"

// The one window procedure of this layer, for classes whose every window
// stands for one object: a form, a control, the open list of a drop-down box.
// CreateWindowEx gets the object as its creation parameter; WM_NCCREATE binds
// it to the window, and from then on each message goes to its HandleMessage,
// with exceptions kept inside.
//
// The binding is a window property named by T::WindowProperty, so FromHandle
// tells T's windows from any other window. T makes TBaseWindow<T> a friend.
template <typename T>
class TBaseWindow
{
public:
    HWND Handle() const { return m_hwnd; }

    // The object of one of T's windows, or nullptr.
    static T* FromHandle(HWND hwnd) { return hwnd ? static_cast<T*>(GetPropA(hwnd, T::WindowProperty)) : nullptr; }

protected:
    TBaseWindow() = default;
    ~TBaseWindow() = default;
    TBaseWindow(const TBaseWindow&) = delete;
    TBaseWindow& operator=(const TBaseWindow&) = delete;

    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        T* self = nullptr;
        if (msg == WM_NCCREATE) {
            self = static_cast<T*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
            self->m_hwnd = hwnd;
            SetPropA(hwnd, T::WindowProperty, self);
        } else {
            self = FromHandle(hwnd);
        }
        if (!self)
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        const LRESULT result = GuardedCall([&] { return self->HandleMessage(hwnd, msg, wParam, lParam); });
        // The window's last message: its property goes with it.
        if (msg == WM_NCDESTROY)
            RemovePropA(hwnd, T::WindowProperty);
        return result;
    }

    // Destroys the window; an object on its way out (whose derived part may
    // be gone) hears none of the messages of the destruction.
    void DestroyBoundWindow()
    {
        if (m_hwnd && IsWindow(m_hwnd)) {
            RemovePropA(m_hwnd, T::WindowProperty);
            DestroyWindow(m_hwnd);
        }
        m_hwnd = nullptr;
    }

    HWND m_hwnd = nullptr;
};
