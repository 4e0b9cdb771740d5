#pragma once

#include "TGraphicControl.h"

// A text on its parent's surface; its window text is its caption.
class TLabel final : public TGraphicControl
{
public:
    enum class TAlignment { Left, Center, Right };

    explicit TLabel(std::string name);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetTransparent(bool on);
    // A colour of its own; without one the label takes its parent's.
    void SetColor(COLORREF color);
    void SetFontColor(COLORREF color);
    void SetAutoSize(bool on);
    void SetAlignment(TAlignment alignment);
    void SetWordWrap(bool on);

    void PaintSelf(HDC dc) override;

protected:
    const char* ClassName() const override { return "TLabel"; }
    void Created() override;

private:
    void AdjustBounds();
    UINT TextFormat() const;

    bool m_transparent = false;
    bool m_hasColor = false;
    COLORREF m_color = 0;
    COLORREF m_fontColor = RGB(0, 0, 0);
    bool m_autoSize = false;
    TAlignment m_alignment = TAlignment::Left;
    bool m_wordWrap = false;
};
