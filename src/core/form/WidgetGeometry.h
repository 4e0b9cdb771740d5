#pragma once

// Where the flat controls draw their parts, the same in both window layers:
// a control's box in, the rectangles of its parts out, in the control's own
// coordinates (logical pixels at 96 pixels per inch).

#include "FormDesc.h"

#include <array>

struct TFormSize
{
    int width;
    int height;

    bool empty() const { return width <= 0 || height <= 0; }
};

// ---------------------------------------------------------------- 3-D frame

// A one-pixel frame just inside a box: the top and left edges in the top-left
// colour, the bottom and right edges in the bottom-right colour, which also
// takes the two corners they share. inner is the box without the frame.
struct TFrameEdges
{
    std::array<TFormRect, 2> topLeft;     // top row, left column below it
    std::array<TFormRect, 2> bottomRight; // right column, bottom row left of it
    TFormRect inner;
};
TFrameEdges Frame3DEdges(const TFormRect& box);

// --------------------------------------------------------------- flat button

// Pixels between glyph and caption.
inline constexpr int FlatButtonSpacing = 4;

struct TFlatButtonLook
{
    TGlyphLayout layout = TGlyphLayout::Top;
    int margin = -1; // pixels between the edge and the glyph; -1 centres glyph and caption
    int spacing = FlatButtonSpacing;
};

struct TFlatButtonPlacement
{
    TFormRect glyph;
    TFormRect caption;
};

// Glyph and caption of a button of the given box; an empty size has no part
// (and no spacing). While pressed, both sink one pixel right and down.
TFlatButtonPlacement FlatButtonPlacement(const TFormRect& box, TFormSize glyph, TFormSize caption,
                                         const TFlatButtonLook& look, bool pressed);

// ------------------------------------------------------------ flat check box

inline constexpr int FlatCheckBoxSize = 13;
inline constexpr int FlatCheckBoxCaptionGap = 4;

// The square box at the left end, centred in height.
TFormRect FlatCheckBoxRect(const TFormRect& box);
// The caption of the given text size, the gap right of the square, centred in height.
TFormRect FlatCheckBoxCaptionRect(const TFormRect& box, TFormSize text);
// The classic 7 x 7 tick in the square: seven columns three pixels high.
std::array<TFormRect, 7> FlatCheckBoxTick(const TFormRect& square);

// ------------------------------------------------------------ flat combo box

inline constexpr int FlatComboButtonWidth = 16;

// The arrow button inside the border at the right end; its left column is
// the line that parts it from the field.
TFormRect FlatComboButtonRect(const TFormRect& box);
// The field inside the border, left of the button, with a one-pixel gap.
TFormRect FlatComboFieldRect(const TFormRect& box);
// The arrow pointing down: rows of 7, 5, 3 and 1 pixels, centred in the
// button right of its parting line.
std::array<TFormRect, 4> FlatComboArrow(const TFormRect& button);
