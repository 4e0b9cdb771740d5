#pragma once

// The controls' own colours where the form sets none, the same in both
// window layers: the flat pack's defaults and the classic 3-D edge colours.

#include "FormDesc.h"

namespace WidgetColors
{
// The classic scheme's 3-D colours, fixed so both programs show the same pixels.
inline constexpr TColor clBtnFace = RGBColor(212, 208, 200); // a panel's face and the light inner edge
inline constexpr TColor clBtnHighlight = FormColors::clWhite;
inline constexpr TColor clBtnShadow = FormColors::clGray;
inline constexpr TColor cl3DDkShadow = RGBColor(64, 64, 64);
inline constexpr TColor cl3DLight = clBtnFace;
// Captions, arrows and ticks of a disabled control.
inline constexpr TColor clGrayText = FormColors::clGray;
} // namespace WidgetColors

struct TFlatButtonColors
{
    TColor color = FormColors::clWhite;
    TColor colorFocused = FormColors::clFlatFocused; // the face under the pointer
    TColor colorDown = FormColors::clFlatDown;       // the face while pressed
    TColor colorBorder = FormColors::clFlatEdge;
    TColor colorHighLight = FormColors::clFlatEdge;
    TColor colorShadow = FormColors::clFlatEdge;
    TColor fontColor = FormColors::clBlack;
};

struct TFlatCheckBoxColors
{
    TColor color = FormColors::clWhite;
    TColor colorFocused = FormColors::clFlatFocused;
    TColor colorDown = FormColors::clFlatDown;
    TColor colorBorder = FormColors::clFlatEdge;
    TColor colorCheck = FormColors::clBlack;
    TColor fontColor = FormColors::clBlack;
};

struct TFlatComboBoxColors
{
    TColor color = FormColors::clWhite;
    TColor fontColor = FormColors::clBlack;
    TColor colorBorder = FormColors::clFlatEdge;
    TColor colorArrowBackground = FormColors::clFlatDown;
    TColor colorArrow = FormColors::clBlack;
};

struct TFlatEditColors
{
    TColor colorFlat = FormColors::clWhite;
    TColor colorBorder = FormColors::clFlatEdge;
    TColor fontColor = FormColors::clBlack;
};
