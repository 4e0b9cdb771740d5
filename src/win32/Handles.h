/*
 * Provides RAII wrappers for Win32 handles. THandle owns a GDI object, memory DC or global block
 * and frees it through its traits type. TSelectObject, TPaintDc and TWindowDc each pair a call
 * with its undo for one scope. Ownership can only move, and a move leaves the source empty, so a
 * handle is freed by one owner at most.
 */
#pragma once

#include "Win32.h"

#include <utility>

// Owners of GDI objects and handles: each frees its handle once, when it goes.
template <typename H, typename Traits>
class THandle final
{
public:
    THandle() = default;
    explicit THandle(H handle)
        : m_handle(handle)
    {
    }
    ~THandle() { reset(); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    // The source is left holding H{}, so its destructor frees nothing.
    THandle(THandle&& other) noexcept
        : m_handle(std::exchange(other.m_handle, H{}))
    {
    }
    THandle& operator=(THandle&& other) noexcept
    {
        // A self-move is skipped; otherwise reset would free the very handle that is then taken
        // back.
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, H{});
        }
        return *this;
    }

    H get() const { return m_handle; }
    explicit operator bool() const { return m_handle != H{}; }
    void reset(H handle = H{})
    {
        // H{} counts as empty and is never passed to Free.
        if (m_handle)
            Traits::Free(m_handle);
        m_handle = handle;
    }

private:
    H m_handle{};
};

struct TGdiObjectTraits
{
    static void Free(HGDIOBJ h) { DeleteObject(h); }
};
struct TDcTraits
{
    static void Free(HDC h) { DeleteDC(h); }
};
struct TGlobalTraits
{
    static void Free(HGLOBAL h) { GlobalFree(h); }
};

using TFontHandle = THandle<HFONT, TGdiObjectTraits>;
using TBrushHandle = THandle<HBRUSH, TGdiObjectTraits>;
using TBitmapHandle = THandle<HBITMAP, TGdiObjectTraits>;
using TPenHandle = THandle<HPEN, TGdiObjectTraits>;
using TMemoryDc = THandle<HDC, TDcTraits>;
using TGlobalHandle = THandle<HGLOBAL, TGlobalTraits>;

// Selects an object into a device context for as long as it lives.
class TSelectObject final
{
public:
    TSelectObject(HDC dc, HGDIOBJ object)
        : m_dc(dc)
        , m_old(SelectObject(dc, object))
    {
    }
    // Restoring the previous object leaves the DC as found, so this must be destroyed before the
    // selected object is deleted.
    ~TSelectObject() { SelectObject(m_dc, m_old); }
    TSelectObject(const TSelectObject&) = delete;
    TSelectObject& operator=(const TSelectObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// BeginPaint / EndPaint of one WM_PAINT.
class TPaintDc final
{
public:
    explicit TPaintDc(HWND hwnd)
        : m_hwnd(hwnd)
        , m_dc(BeginPaint(hwnd, &m_ps))
    {
    }
    // EndPaint ends the paint cycle that BeginPaint started.
    ~TPaintDc() { EndPaint(m_hwnd, &m_ps); }
    TPaintDc(const TPaintDc&) = delete;
    TPaintDc& operator=(const TPaintDc&) = delete;
    HDC dc() const { return m_dc; }

private:
    HWND m_hwnd;
    PAINTSTRUCT m_ps{};
    HDC m_dc;
};

// A window's device context outside WM_PAINT, for measuring text only.
class TWindowDc final
{
public:
    explicit TWindowDc(HWND hwnd)
        : m_hwnd(hwnd)
        , m_dc(GetDC(hwnd))
    {
    }
    ~TWindowDc() { ReleaseDC(m_hwnd, m_dc); }
    TWindowDc(const TWindowDc&) = delete;
    TWindowDc& operator=(const TWindowDc&) = delete;
    HDC dc() const { return m_dc; }

private:
    HWND m_hwnd;
    HDC m_dc;
};
