#pragma once

#include "Handles.h"

#include <string>

// A picture of the executable's resources as a 32-bit bitmap, with the colour
// of its bottom-left pixel as its transparent colour and a greyed copy for
// disabled buttons.
class TPicture final
{
public:
    // Loads the picture of that file name from the resources: a BITMAP, or
    // RCDATA holding a JPEG. Throws an Exception naming the picture when it
    // is missing or unreadable.
    explicit TPicture(const std::string& pictureName);

    // The module whose resources hold the pictures: the executable while
    // null. Tests name one without them to make a window's build fail.
    static void SetModule(HMODULE module);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    COLORREF TransparentColor() const { return m_key; }
    COLORREF Pixel(int x, int y) const;

    // Draws the picture (or its greyed copy) scaled into the rectangle; with
    // transparent the key colour is left undrawn.
    void Draw(HDC dc, int left, int top, int width, int height, bool transparent, bool greyed = false) const;

private:
    void TakeBitmap(HBITMAP source);
    void MakeGreyed();
    void DrawScaledTransparent(HDC dc, int left, int top, int width, int height) const;

    int m_width = 0;
    int m_height = 0;
    COLORREF m_key = 0;
    TBitmapHandle m_bitmap;
    TBitmapHandle m_greyed;
    std::uint32_t* m_pixels = nullptr; // top-down 0x00RRGGBB rows of m_bitmap
};
