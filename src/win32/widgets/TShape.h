/*
 * Declares a shape control painted on its parent's surface, with a settable shape, pen and brush;
 * the defaults are a black solid outline around a white filled rectangle.
 */
#pragma once

#include "TGraphicControl.h"

// A rectangle or rounded rectangle on its parent's surface.
class TShape final : public TGraphicControl
{
public:
    enum class TShapeType { Rectangle, RoundRect };
    // Clear draws no outline; Dot alternates single pixels on rectangles.
    enum class TPenStyle { Solid, Dot, Clear };

    explicit TShape(std::string name);

    void SetShapeType(TShapeType type);
    void SetPenColor(COLORREF color);
    void SetPenStyle(TPenStyle style);
    void SetBrushColor(COLORREF color);
    void SetBrushClear(bool on);

    void PaintSelf(HDC dc) override;

protected:
    // Matches the name the constructor registers.
    const char* ClassName() const override { return "TShape"; }

private:
    void PaintRectangle(HDC dc, int w, int h) const;
    void PaintDottedOutline(HDC dc, int w, int h) const;
    void PaintRoundRect(HDC dc, int w, int h) const;

    TShapeType m_shape = TShapeType::Rectangle;
    TPenStyle m_penStyle = TPenStyle::Solid;
    COLORREF m_penColor = RGB(0, 0, 0);
    COLORREF m_brushColor = RGB(255, 255, 255);
    bool m_brushClear = false;
};
