// The parts of the flat controls land where both window layers draw them.
#include "WidgetGeometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Compares all four fields, so EXPECT_EQ on two TFormRect values checks position and size
// together.
static bool operator==(const TFormRect& a, const TFormRect& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// Lets gtest print a failing rectangle as its fields instead of raw bytes.
static void PrintTo(const TFormRect& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << "}";
}

namespace
{
// Edges may coincide, so a part filling the whole box counts as inside; right() and bottom() are
// used as exclusive ends.
bool Inside(const TFormRect& part, const TFormRect& box)
{
    return part.left >= box.left && part.top >= box.top && part.right() <= box.right() && part.bottom() <= box.bottom();
}

// ------------------------------------------------------------ flat button

struct PlacementCase
{
    const char* name;
    TFormRect box;
    TFormSize glyph;
    TFormSize caption;
    // A margin of -1 centres the glyph along its side; an optional third value widens the
    // glyph-to-caption spacing.
    TFlatButtonLook look;
    bool pressed;
    TFormRect glyphAt;
    TFormRect captionAt;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class FlatButtonPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(FlatButtonPlacementTest, GlyphAndCaption)
{
    const PlacementCase& c = GetParam();
    const TFlatButtonPlacement at = FlatButtonPlacement(c.box, c.glyph, c.caption, c.look, c.pressed);
    EXPECT_EQ(at.glyph, c.glyphAt);
    // Cases without a caption leave captionAt empty, so it is compared only when a caption is
    // given.
    if (!c.caption.empty()) {
        EXPECT_EQ(at.caption, c.captionAt);
    }
}

using L = TGlyphLayout;
// Worked numbers: LeftMargin10 puts the glyph at 10 and the caption at 10+16+4 = 30, so the
// default spacing is 4, and WiderSpacing's 7 gives 33. RightMargin3 puts the glyph at 47-3-16 = 28
// and ends the caption 4 before it. An odd leftover puts the extra pixel first: 21-16 = 5 gives 3,
// 24-13 = 11 gives 6. TopCentredWithCaption stacks 24+4+13 = 41 in 55, so the glyph starts at 7
// and the caption at 35. CaptionOnly has no spacing, so the empty glyph and the caption share left
// 20.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FlatButtonPlacementTest,
    ::testing::Values(
        // The small 21 x 21 buttons: a 16 x 16 glyph, no caption.
        PlacementCase{"LeftCentred", {0, 0, 21, 21}, {16, 16}, {0, 0}, {L::Left, -1}, false, {3, 3, 16, 16}, {}},
        PlacementCase{"LeftMargin2", {0, 0, 21, 21}, {16, 16}, {0, 0}, {L::Left, 2}, false, {2, 3, 16, 16}, {}},
        PlacementCase{"TopCentred", {0, 0, 21, 21}, {16, 16}, {0, 0}, {L::Top, -1}, false, {3, 3, 16, 16}, {}},
        PlacementCase{"TopMargin1", {0, 0, 21, 21}, {16, 16}, {0, 0}, {L::Top, 1}, false, {3, 1, 16, 16}, {}},
        // Glyph and caption: the spacing lies between them.
        PlacementCase{"LeftMargin10",
                      {0, 0, 108, 24},
                      {16, 16},
                      {40, 13},
                      {L::Left, 10},
                      false,
                      {10, 4, 16, 16},
                      {30, 6, 40, 13}},
        PlacementCase{
            "RightMargin3", {0, 0, 47, 21}, {16, 16}, {11, 13}, {L::Right, 3}, false, {28, 3, 16, 16}, {13, 4, 11, 13}},
        PlacementCase{
            "RightCentred", {0, 0, 47, 21}, {16, 16}, {11, 13}, {L::Right, -1}, false, {23, 3, 16, 16}, {8, 4, 11, 13}},
        PlacementCase{"TopCentredWithCaption",
                      {0, 0, 55, 55},
                      {24, 24},
                      {30, 13},
                      {L::Top, -1},
                      false,
                      {16, 7, 24, 24},
                      {13, 35, 30, 13}},
        PlacementCase{"WiderSpacing",
                      {0, 0, 108, 24},
                      {16, 16},
                      {40, 13},
                      {L::Left, 10, 7},
                      false,
                      {10, 4, 16, 16},
                      {33, 6, 40, 13}},
        // Without a glyph there is no spacing either.
        PlacementCase{
            "CaptionOnly", {0, 0, 60, 20}, {0, 0}, {20, 13}, {L::Left, -1}, false, {20, 10, 0, 0}, {20, 4, 20, 13}},
        // Pressed, both parts sink one pixel right and down.
        PlacementCase{
            "Pressed", {0, 0, 108, 24}, {16, 16}, {40, 13}, {L::Left, 10}, true, {11, 5, 16, 16}, {31, 7, 40, 13}},
        // A box elsewhere moves both parts with it.
        PlacementCase{"BoxOffset", {100, 50, 21, 21}, {16, 16}, {0, 0}, {L::Left, -1}, false, {103, 53, 16, 16}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------- flat check box

TEST(FlatCheckBoxGeometryTest, SquareCentredInHeightAtTheLeft)
{
    // The square is 13 x 13 at the box's left, centred in height: 17 - 13 = 4 leaves 2 above, and
    // a 13-high box leaves none.
    EXPECT_EQ(FlatCheckBoxRect({0, 0, 77, 17}), (TFormRect{0, 2, 13, 13}));
    EXPECT_EQ(FlatCheckBoxRect({14, 34, 77, 17}), (TFormRect{14, 36, 13, 13}));
    EXPECT_EQ(FlatCheckBoxRect({0, 0, 77, 13}), (TFormRect{0, 0, 13, 13}));
}

TEST(FlatCheckBoxGeometryTest, CaptionRightOfTheSquare)
{
    // The caption starts 17 right of the box: the 13-wide square plus a 4-pixel gap, so 14 + 17 =
    // 31. The second case's top is 35 for a 14-high caption in 17.
    EXPECT_EQ(FlatCheckBoxCaptionRect({0, 0, 77, 17}, {50, 13}), (TFormRect{17, 2, 50, 13}));
    EXPECT_EQ(FlatCheckBoxCaptionRect({14, 34, 77, 17}, {50, 14}), (TFormRect{31, 35, 50, 14}));
}

TEST(FlatCheckBoxGeometryTest, TickDownThenUpInsideTheBorder)
{
    const TFormRect square = FlatCheckBoxRect({0, 0, 77, 17});
    const std::array<TFormRect, 7> tick = FlatCheckBoxTick(square);
    // Seven one-pixel columns, each three high, step down to 9 and back up to 5, drawing the tick.
    const std::array<int, 7> tops{7, 8, 9, 8, 7, 6, 5};
    const TFormRect inside{square.left + 1, square.top + 1, square.width - 2, square.height - 2};
    for (std::size_t x = 0; x < tick.size(); ++x) {
        EXPECT_EQ(tick[x], (TFormRect{3 + static_cast<int>(x), tops[x], 1, 3})) << "column " << x;
        EXPECT_TRUE(Inside(tick[x], inside)) << "column " << x;
    }
}

// ---------------------------------------------------------- flat combo box

TEST(FlatComboBoxGeometryTest, ButtonFieldAndArrowOfTheLanguageBox)
{
    const TFormRect box{0, 0, 66, 21};
    const TFormRect button = FlatComboButtonRect(box);
    // The button ends at 65, one pixel inside the box's right border of 66. The field spans 2 to
    // 48, stopping one short of the button's left edge at 49. The arrow rows are 7, 5, 3 and 1
    // wide, each starting one further right and one lower, so they form a downward point.
    EXPECT_EQ(button, (TFormRect{49, 1, 16, 19}));
    EXPECT_EQ(FlatComboFieldRect(box), (TFormRect{2, 2, 46, 17}));
    const std::array<TFormRect, 4> arrow = FlatComboArrow(button);
    const std::array<TFormRect, 4> rows{TFormRect{54, 8, 7, 1}, TFormRect{55, 9, 5, 1}, TFormRect{56, 10, 3, 1},
                                        TFormRect{57, 11, 1, 1}};
    for (std::size_t row = 0; row < arrow.size(); ++row) {
        EXPECT_EQ(arrow[row], rows[row]) << "row " << row;
    }
}

TEST(FlatComboBoxGeometryTest, PartsStayInsideTheBorderForAnyBox)
{
    for (const TFormRect box : {TFormRect{0, 0, 66, 21}, TFormRect{161, 32, 66, 21}, TFormRect{5, 7, 120, 30}}) {
        const TFormRect inside{box.left + 1, box.top + 1, box.width - 2, box.height - 2};
        const TFormRect button = FlatComboButtonRect(box);
        const TFormRect field = FlatComboFieldRect(box);
        EXPECT_TRUE(Inside(button, inside));
        EXPECT_TRUE(Inside(field, inside));
        // The field ends one pixel before the button's parting line.
        EXPECT_EQ(field.right() + 1, button.left);
        for (const TFormRect& row : FlatComboArrow(button)) {
            // The arrow's rows must clear the button's leftmost column, the parting line.
            EXPECT_TRUE(Inside(row, {button.left + 1, button.top, button.width - 1, button.height}));
        }
    }
}

// --------------------------------------------------------------- 3-D frame

TEST(Frame3DEdgesTest, EdgesAndInnerCoverTheBoxOnce)
{
    for (const TFormRect box : {TFormRect{0, 0, 2, 2}, TFormRect{10, 20, 5, 4}, TFormRect{3, 1, 55, 55}}) {
        const TFrameEdges edges = Frame3DEdges(box);
        std::vector<int> covered(static_cast<std::size_t>(box.width * box.height), 0);
        const auto cover = [&](const TFormRect& part) {
            // A fatal assertion returns from the lambda only, but it does so before any index is
            // computed, so an outside part can never write past covered.
            ASSERT_TRUE(Inside(part, box));
            for (int y = part.top; y < part.bottom(); ++y)
                for (int x = part.left; x < part.right(); ++x)
                    ++covered[static_cast<std::size_t>((y - box.top) * box.width + (x - box.left))];
        };
        // Every pixel counted exactly once means the five parts neither overlap nor leave gaps,
        // even for a 2 x 2 box.
        for (const TFormRect& part :
             {edges.topLeft[0], edges.topLeft[1], edges.bottomRight[0], edges.bottomRight[1], edges.inner})
            cover(part);
        for (const int n : covered)
            EXPECT_EQ(n, 1);
    }
}

TEST(Frame3DEdgesTest, BottomRightTakesTheSharedCorners)
{
    const TFrameEdges edges = Frame3DEdges({10, 20, 5, 4});
    // For a 5 x 4 box, the top row stops one short of the top-right corner. The left column holds
    // only rows 21 and 22. The right column and bottom row take both corners they touch. This
    // gives 4 + 2 + 4 + 4 + 6 = 20 pixels, the whole box.
    EXPECT_EQ(edges.topLeft[0], (TFormRect{10, 20, 4, 1}));
    EXPECT_EQ(edges.topLeft[1], (TFormRect{10, 21, 1, 2}));
    EXPECT_EQ(edges.bottomRight[0], (TFormRect{14, 20, 1, 4}));
    EXPECT_EQ(edges.bottomRight[1], (TFormRect{10, 23, 4, 1}));
    EXPECT_EQ(edges.inner, (TFormRect{11, 21, 3, 2}));
}
} // namespace
