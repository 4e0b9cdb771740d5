/*
 * Stores drawing properties through setters that each call Invalidate, and paints the client area
 * as a plain or rounded rectangle. PaintSelf reads the client size and passes width and height to
 * one painter. Rectangles are built from solid strips and single pixels, and rounded rectangles
 * from a GDI pen and brush selected for the length of the call.
 */
#include "TShape.h"

#include "Handles.h"

#include <algorithm>

TShape::TShape(std::string name)
    : TGraphicControl(std::move(name))
{
    RegisterClass("TShape");
}

void TShape::SetShapeType(TShapeType type)
{
    m_shape = type;
    Invalidate();
}

void TShape::SetPenColor(COLORREF color)
{
    m_penColor = color;
    Invalidate();
}

void TShape::SetPenStyle(TPenStyle style)
{
    m_penStyle = style;
    Invalidate();
}

void TShape::SetBrushColor(COLORREF color)
{
    m_brushColor = color;
    // Choosing a color turns a clear brush back into a filled one, so SetBrushColor after
    // SetBrushClear(true) paints the interior again.
    m_brushClear = false;
    Invalidate();
}

void TShape::SetBrushClear(bool on)
{
    m_brushClear = on;
    Invalidate();
}

void TShape::PaintSelf(HDC dc)
{
    RECT r{};
    GetClientRect(m_hwnd, &r);
    // An empty client area paints nothing, which keeps the w - 1 and h - 1 offsets below from
    // going negative.
    if (r.right <= 0 || r.bottom <= 0)
        return;
    if (m_shape == TShapeType::RoundRect)
        PaintRoundRect(dc, r.right, r.bottom);
    else
        PaintRectangle(dc, r.right, r.bottom);
}

void TShape::PaintRectangle(HDC dc, int w, int h) const
{
    if (m_penStyle == TPenStyle::Clear) {
        // Without a pen the fill stops one pixel short on the right and bottom.
        if (!m_brushClear && w > 1 && h > 1)
            FillSolid(dc, 0, 0, w - 1, h - 1, m_brushColor);
        return;
    }
    // The fill starts one pixel in, so the outline drawn next covers the border; a 10x6 client
    // gets an 8x4 interior at (1,1).
    if (!m_brushClear && w > 2 && h > 2)
        FillSolid(dc, 1, 1, w - 2, h - 2, m_brushColor);
    if (m_penStyle == TPenStyle::Dot) {
        PaintDottedOutline(dc, w, h);
        return;
    }
    FillSolid(dc, 0, 0, w, 1, m_penColor);
    FillSolid(dc, 0, h - 1, w, 1, m_penColor);
    FillSolid(dc, 0, 0, 1, h, m_penColor);
    FillSolid(dc, w - 1, 0, 1, h, m_penColor);
}

void TShape::PaintDottedOutline(HDC dc, int w, int h) const
{
    // One pixel on, one off, clockwise from the top-left corner.
    int i = 0;
    // The counter runs on across all four edges, so the on/off pattern continues round the
    // corners; off pixels take the brush color, or with a clear brush stay untouched.
    const auto dot = [&](int x, int y) {
        if (i++ % 2 == 0)
            SetPixelV(dc, x, y, m_penColor);
        else if (!m_brushClear)
            SetPixelV(dc, x, y, m_brushColor);
    };
    for (int x = 0; x < w; ++x)
        dot(x, 0);
    if (h == 1)
        return;
    for (int y = 1; y < h; ++y)
        dot(w - 1, y);
    if (w == 1)
        return;
    // A 3x3 shape goes top (i 0-2), right y 1-2 (i 3-4), bottom x 1-0 (i 5-6), left y 1 (i 7),
    // touching each of its eight border pixels once.
    for (int x = w - 2; x >= 0; --x)
        dot(x, h - 1);
    for (int y = h - 2; y >= 1; --y)
        dot(0, y);
}

void TShape::PaintRoundRect(HDC dc, int w, int h) const
{
    // The corner ellipse is a quarter of the smaller side: a 40x20 client gets 5x5 corners.
    const int corner = std::min(w, h) / 4;
    // Only Clear maps to PS_NULL, so the Dot style is drawn as a solid pen on rounded rectangles.
    TPenHandle pen(CreatePen(m_penStyle == TPenStyle::Clear ? PS_NULL : PS_SOLID, 1, m_penColor));
    TSelectObject selectPen(dc, pen.get());
    TSelectObject selectBrush(dc, m_brushClear ? GetStockObject(NULL_BRUSH) : GetStockObject(DC_BRUSH));
    // DC_BRUSH fills with the color set here, while NULL_BRUSH leaves the interior unpainted.
    SetDCBrushColor(dc, m_brushColor);
    RoundRect(dc, 0, 0, w, h, corner, corner);
}
