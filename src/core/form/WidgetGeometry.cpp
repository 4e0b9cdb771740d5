/*
 * Works out, from a control's box, the rectangles where the flat controls and the 3-D frame draw
 * their parts, without touching any window. Sizes are centred with integer halving that rounds
 * toward the larger left or top gap. The check-box and combo-box helpers chain: the square gives
 * the tick, and the combo's button rectangle gives both its field and its arrow.
 */
#include "WidgetGeometry.h"

TFrameEdges Frame3DEdges(const TFormRect& box)
{
    const int l = box.left;
    const int t = box.top;
    const int w = box.width;
    const int h = box.height;
    TFrameEdges edges{};
    // For box {0, 0, 10, 6}: top row {0,0,9,1}, left column {0,1,1,4}, right column {9,0,1,6},
    // bottom row {0,5,9,1}, inner {1,1,8,4}.
    edges.topLeft = {TFormRect{l, t, w - 1, 1}, TFormRect{l, t + 1, 1, h - 2}};
    edges.bottomRight = {TFormRect{l + w - 1, t, 1, h}, TFormRect{l, t + h - 1, w - 1, 1}};
    edges.inner = {l + 1, t + 1, w - 2, h - 2};
    return edges;
}

namespace
{
// Where the margin leaves the first part; -1 centres both parts with the spacing between.
int Margin(int room, int parts, int margin)
{
    // Any negative margin centres the parts: room 40 and parts 25 give (40 - 25 + 1) / 2 = 8.
    return margin < 0 ? (room - parts + 1) / 2 : margin;
}

int Centred(int room, int size)
{
    // An odd leftover goes to the leading side: room 20 and size 7 give 7 before and 6 after.
    return (room - size + 1) / 2;
}
} // namespace

TFlatButtonPlacement FlatButtonPlacement(const TFormRect& box, TFormSize glyph, TFormSize caption,
                                         const TFlatButtonLook& look, bool pressed)
{
    const bool both = !glyph.empty() && !caption.empty();
    // The spacing counts only when both glyph and caption exist, so a lone part is centred by
    // itself.
    const int spacing = both ? look.spacing : 0;
    TFormRect g{0, 0, glyph.width, glyph.height};
    TFormRect c{0, 0, caption.width, caption.height};
    if (look.layout == TGlyphLayout::Top) {
        const int margin = Margin(box.height, glyph.height + spacing + caption.height, look.margin);
        g.left = Centred(box.width, glyph.width);
        c.left = Centred(box.width, caption.width);
        g.top = margin;
        c.top = margin + glyph.height + spacing;
    } else {
        const int margin = Margin(box.width, glyph.width + spacing + caption.width, look.margin);
        g.top = Centred(box.height, glyph.height);
        c.top = Centred(box.height, caption.height);
        if (look.layout == TGlyphLayout::Left) {
            g.left = margin;
            c.left = margin + glyph.width + spacing;
        } else {
            // For the right layout the glyph is placed from the right edge: width 80, glyph 16,
            // caption 30 and spacing 4 give margin 15, glyph left 49, caption left 15.
            g.left = box.width - margin - glyph.width;
            c.left = g.left - spacing - caption.width;
        }
    }
    // The contents sink with the face.
    const int sink = pressed ? 1 : 0;
    for (TFormRect* part : {&g, &c}) {
        // Both parts move by the box's origin, plus one pixel right and down while pressed.
        part->left += box.left + sink;
        part->top += box.top + sink;
    }
    return {g, c};
}

TFormRect FlatCheckBoxRect(const TFormRect& box)
{
    // A box 17 high puts the 13-pixel square 2 pixels below its top.
    return {box.left, box.top + (box.height - FlatCheckBoxSize) / 2, FlatCheckBoxSize, FlatCheckBoxSize};
}

TFormRect FlatCheckBoxCaptionRect(const TFormRect& box, TFormSize text)
{
    return {box.left + FlatCheckBoxSize + FlatCheckBoxCaptionGap, box.top + (box.height - text.height) / 2, text.width,
            text.height};
}

std::array<TFormRect, 7> FlatCheckBoxTick(const TFormRect& square)
{
    const int left = square.left + (square.width - 7) / 2;
    const int top = square.top + (square.height - 7) / 2;
    std::array<TFormRect, 7> columns{};
    for (int x = 0; x < 7; ++x) {
        // Down for three columns, then up for four.
        const int y = x <= 2 ? 2 + x : 6 - x;
        columns[static_cast<std::size_t>(x)] = {left + x, top + y, 1, 3};
    }
    return columns;
}

TFormRect FlatComboButtonRect(const TFormRect& box)
{
    // The button sits one pixel inside the border, with the border's row removed at top and
    // bottom.
    return {box.right() - 1 - FlatComboButtonWidth, box.top + 1, FlatComboButtonWidth, box.height - 2};
}

TFormRect FlatComboFieldRect(const TFormRect& box)
{
    const TFormRect button = FlatComboButtonRect(box);
    // The field ends one pixel before the button's parting column.
    return {box.left + 2, box.top + 2, button.left - 1 - (box.left + 2), box.height - 4};
}

std::array<TFormRect, 4> FlatComboArrow(const TFormRect& button)
{
    constexpr int rows = 4;
    // For a 16-pixel button the 7-pixel top row starts at button.left + 1 + (15 - 7) / 2 =
    // button.left + 5.
    const int left = button.left + 1 + (button.width - 1 - (2 * rows - 1)) / 2;
    const int top = button.top + (button.height - rows) / 2;
    std::array<TFormRect, rows> arrow{};
    for (int row = 0; row < rows; ++row) {
        arrow[static_cast<std::size_t>(row)] = {left + row, top + row, 2 * (rows - row) - 1, 1};
    }
    return arrow;
}
