#pragma once

#include "THoverTracker.h"
#include "TControl.h"
#include "TPressTracker.h"
#include "WidgetColors.h"

class TPicture;

// The flat button: a face in its colour, framed and lighter under the
// pointer, darker and sunk while pressed; a glyph and a caption beside it;
// greyed when disabled. Not a tab stop.
class TFlatButton final : public TControl
{
public:
    explicit TFlatButton(std::string name);

    // The painted caption; a button with a glyph only paints none.
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return m_caption; }
    void SetGlyph(const TPicture* glyph);
    void SetLayout(TGlyphLayout layout);
    void SetMargin(int margin);
    void SetColor(COLORREF color)
    {
        m_colors.color = color;
        Invalidate();
    }
    void SetColorBorder(COLORREF color)
    {
        m_colors.colorBorder = color;
        Invalidate();
    }
    void SetColorHighLight(COLORREF color)
    {
        m_colors.colorHighLight = color;
        Invalidate();
    }
    void SetColorShadow(COLORREF color)
    {
        m_colors.colorShadow = color;
        Invalidate();
    }

    bool Hovered() const { return m_hover.Hovered(); }
    bool Pressed() const { return m_press.Pressed() && m_hover.Hovered(); }

protected:
    const char* ClassName() const override { return "TFlatButton"; }

private:
    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMoveMsg(HWND hwnd, int x, int y, UINT keyFlags);
    void OnLButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keyFlags);
    void OnLButtonUp(HWND hwnd, int x, int y, UINT keyFlags);
    void OnEnable(HWND hwnd, BOOL enable);
    void OnShowWindow(HWND hwnd, BOOL show, UINT status);
    void PaintWindow(HDC dc, const RECT& client) override;

    std::string m_caption;
    const TPicture* m_glyph = nullptr;
    TGlyphLayout m_layout = TGlyphLayout::Left;
    int m_margin = -1;
    TFlatButtonColors m_colors;
    THoverTracker m_hover;
    TPressTracker m_press;
};
