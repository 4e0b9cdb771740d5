#pragma once

#include "TControl.h"
#include "WidgetColors.h"

// A panel: a window of its own with a colour, an optional sunken single
// border (2 pixels) and raised or lowered bevels inside it.
class TPanel final : public TControl
{
public:
    enum class TBevelCut { None, Raised, Lowered };
    static constexpr int BorderSingleWidth = 2;

    explicit TPanel(std::string name);

    void SetColor(COLORREF color);
    COLORREF Color() const override { return m_color; }
    void SetBevelOuter(TBevelCut cut);
    void SetBevelInner(TBevelCut cut);
    void SetBorderSingle(bool on);
    bool BorderSingle() const { return m_borderSingle; }

    void PaintBackground(HDC dc) override;
    void PaintWindow(HDC dc, const RECT&) override { PaintBackground(dc); }
    int ClientOffset() const override { return m_borderSingle ? BorderSingleWidth : 0; }

protected:
    const char* ClassName() const override { return "TPanel"; }
    DWORD Style() const override { return WS_CLIPCHILDREN; }
    // Tab moves on into the controls inside.
    DWORD ExStyle() const override { return WS_EX_CONTROLPARENT; }

private:
    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMoveMsg(HWND hwnd, int x, int y, UINT keyFlags);
    void DrawBevel(HDC dc, RECT& rect, TBevelCut cut) const;

    COLORREF m_color = WidgetColors::clBtnFace;
    TBevelCut m_bevelOuter = TBevelCut::Raised;
    TBevelCut m_bevelInner = TBevelCut::None;
    bool m_borderSingle = false;
};
