// The form tables hold together: names unique, parents known and created
// first, children inside their parents, tab orders complete, texts and
// pictures where each kind needs them.
#include "FormDesc.h"
#include "LanguageTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <ostream>
#include <string>

namespace
{

// Cases show their name in test listings, not their bytes.
template <typename Case>
requires requires(const Case& c)
{
    // Any case type with a name member gets this printer, so failing parameterised tests list the
    // name.
    c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Pairs a form's accessor with the name that becomes the instantiated test's suffix.
struct NamedForm
{
    const char* name;
    const TFormDesc& (*form)();
};

class FormTableTest : public ::testing::TestWithParam<NamedForm>
{
protected:
    const TFormDesc& form() const { return GetParam().form(); }
};

TEST_P(FormTableTest, NamesAreUniqueAndParentsComeFirst)
{
    // Seeded with the form's own name, so top-level controls, whose parent is the form, pass. A
    // control naming a parent that is listed later fails, because that name is not yet in the set.
    std::set<std::string> seen{form().name};
    for (const TControlDesc& control : form().controls) {
        EXPECT_TRUE(seen.count(control.parent)) << control.name << " comes before its parent " << control.parent;
        EXPECT_TRUE(seen.insert(control.name).second) << control.name << " twice";
    }
}

TEST_P(FormTableTest, OnlyPanelsHoldControls)
{
    for (const TControlDesc& control : form().controls) {
        // A null result means the parent is the form itself, which has no control entry, so only
        // children of real controls are checked.
        const TControlDesc* parent = FindControl(form(), control.parent);
        if (parent) {
            EXPECT_EQ(parent->kind, TControlKind::Panel) << control.name << " lies in " << parent->name;
        }
    }
}

// The info window's frame starts one pixel left of the window on purpose: its
// lines run out of the window, so one pixel of slack is allowed there.
TEST_P(FormTableTest, ChildrenLieInsideTheirParents)
{
    for (const TControlDesc& control : form().controls) {
        // Open dialogs are left out of the geometry checks.
        if (control.kind == TControlKind::OpenDialog)
            continue;
        const TControlDesc* parent = FindControl(form(), control.parent);
        // A parent's client area shrinks by its edge on both sides; a bordered panel 100 wide with
        // an edge of 2 leaves 96 for its children.
        const int edge = parent ? ClientEdge(*parent) : 0;
        const int width = parent ? parent->width - 2 * edge : form().width;
        const int height = parent ? parent->height - 2 * edge : form().height;
        const int slack = parent ? 0 : 1;
        EXPECT_GE(control.left, -slack) << control.name;
        EXPECT_GE(control.top, -slack) << control.name;
        EXPECT_LE(control.left + control.width, width + slack) << control.name;
        EXPECT_LE(control.top + control.height, height + slack) << control.name;
        EXPECT_GT(control.width, 0) << control.name;
        EXPECT_GT(control.height, 0) << control.name;
    }
}

TEST_P(FormTableTest, TabOrdersNumberTheWindowedSiblingsFromZero)
{
    // Every distinct parent name, the form included, is checked once.
    std::set<std::string> parents{form().name};
    for (const TControlDesc& control : form().controls)
        parents.insert(control.parent);
    for (const std::string& parent : parents) {
        std::set<int> orders;
        std::size_t windowed = 0;
        for (const TControlDesc* child : ChildrenOf(form(), parent)) {
            // A tab order of 0 or above marks exactly the windowed controls. Other kinds carry a
            // negative one and are not counted.
            EXPECT_EQ(child->tabOrder >= 0, IsWindowedControl(child->kind)) << child->name;
            if (child->tabOrder < 0)
                continue;
            ++windowed;
            EXPECT_TRUE(orders.insert(child->tabOrder).second) << child->name << " repeats a tab order";
        }
        // With no repeats, the smallest order 0 and the largest windowed − 1, the orders are
        // exactly 0 to n − 1. Three siblings numbered {0, 1, 2} pass; {0, 1, 3} fails on the
        // largest.
        if (windowed > 0) {
            EXPECT_EQ(*orders.begin(), 0) << parent;
            EXPECT_EQ(*orders.rbegin(), static_cast<int>(windowed) - 1) << parent;
        }
    }
}

// Linear search of the language table for a caption entry that names the control.
bool HasCaptionText(std::string_view control)
{
    for (const TLanguageText& text : LanguageTexts) {
        if (text.control == control && text.property == TTextProperty::Caption)
            return true;
    }
    return false;
}

TEST_P(FormTableTest, EveryKindHasWhatItNeeds)
{
    for (const TControlDesc& control : form().controls) {
        switch (control.kind) {
            case TControlKind::Image:
            // Images and flat buttons are drawn from a picture, so they need one.
            case TControlKind::FlatButton: EXPECT_NE(control.picture, nullptr) << control.name; break;
            case TControlKind::Label:
            case TControlKind::FlatCheckBox:
                // Its words come from the form or, where they follow the language, from the language table.
                EXPECT_TRUE(control.caption != nullptr || HasCaptionText(control.name)) << control.name;
                break;
            case TControlKind::FlatComboBox:
                EXPECT_GE(control.itemIndex, 0) << control.name;
                // itemIndex must lie in 0 to items − 1 of the bar-separated item list; two items
                // allow 0 or 1.
                EXPECT_LT(control.itemIndex, static_cast<int>(ComboItems(control).size())) << control.name;
                EXPECT_GT(control.itemHeight, 0) << control.name;
                break;
            default: break;
        }
        // A tab stop is allowed only on kinds that IsWindowedControl accepts, the same set that
        // carries tab orders.
        if (control.tabStop) {
            EXPECT_TRUE(IsWindowedControl(control.kind)) << control.name;
        }
    }
}

#ifdef QUARVEL_PICTURES_DIR
// Built only when the pictures folder is defined at build time; each picture name must name a file
// in it.
TEST_P(FormTableTest, EveryPictureIsBuiltIn)
{
    for (const TControlDesc& control : form().controls) {
        if (control.picture) {
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QUARVEL_PICTURES_DIR) / control.picture))
                << control.name << ": " << control.picture;
        }
    }
}
#endif

// The third argument names each instantiation after its form, as in
// Forms/FormTableTest.NamesAreUniqueAndParentsComeFirst/Main.
INSTANTIATE_TEST_SUITE_P(Forms, FormTableTest,
                         ::testing::Values(NamedForm{"Main", &MainFormDesc}, NamedForm{"Info", &InfoFormDesc}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainFormTest, TabGoesThroughTheFieldsThenTheConfiguration)
{
    std::vector<std::string> names;
    // TabChain gives the controls in the order Tab visits them: the two text fields first, then
    // the language box and the checkbox.
    for (const TControlDesc* control : TabChain(MainFormDesc()))
        names.emplace_back(control->name);
    EXPECT_EQ(names, (std::vector<std::string>{"txt_MD5", "txt_COMPAREMD5", "cbo_LANG", "cb_STAYONTOP"}));
}

// Window rectangles add each bordered panel's 2-pixel edge on the way down.
struct RectCase
{
    const char* name;
    TFormRect rect;
    TFormPoint centre;
};

class MainRectTest : public ::testing::TestWithParam<RectCase>
{
};

TEST_P(MainRectTest, CountsTheBorderedPanelsEdges)
{
    // ControlRect adds up the ancestors' offsets and each bordered ancestor's edge. The expected
    // lbl_PROC1 rectangle spells this out as 4 + 141 + 2 + 7 = 154 across and 28 + 67 + 2 + 7 =
    // 104 down.
    const TFormRect rect = ControlRect(MainFormDesc(), GetParam().name);
    EXPECT_EQ(rect.left, GetParam().rect.left);
    EXPECT_EQ(rect.top, GetParam().rect.top);
    EXPECT_EQ(rect.width, GetParam().rect.width);
    EXPECT_EQ(rect.height, GetParam().rect.height);
    // The centre is left + width / 2 and top + height / 2 in integer division; cmd_EXIT gives 439
    // + 27 = 466 and 214 + 27 = 241.
    const TFormPoint centre = ControlCentre(MainFormDesc(), GetParam().name);
    EXPECT_EQ(centre.x, GetParam().centre.x);
    EXPECT_EQ(centre.y, GetParam().centre.y);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MainRectTest,
    ::testing::Values(RectCase{"pan_MAIN", {0, 0, 499, 274}, {249, 137}},
                      RectCase{"img_W_CLOSE_ON", {474, 2, 21, 21}, {484, 12}},
                      RectCase{"pan_BOTTOM", {2, 211, 496, 62}, {250, 242}},
                      RectCase{"cmd_EXIT", {439, 214, 55, 55}, {466, 241}},
                      RectCase{"cmd_OPEN", {24, 182, 21, 21}, {34, 192}},
                      RectCase{"lbl_PROC1", {4 + 141 + 2 + 7, 28 + 67 + 2 + 7, 193, 13}, {154 + 96, 104 + 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormLookupTest, UnknownNamesAreRefused)
{
    // FindControl answers null for an unknown name. ControlDesc and ControlRect throw
    // std::out_of_range instead, also for the empty name or a name that only the other form has.
    EXPECT_EQ(FindControl(MainFormDesc(), "cmd_NOTHING"), nullptr);
    EXPECT_THROW(ControlDesc(InfoFormDesc(), "cmd_OPEN"), std::out_of_range);
    EXPECT_THROW(ControlRect(MainFormDesc(), ""), std::out_of_range);
}

TEST(FormLookupTest, ComboItemsSplitAtBars)
{
    // Items are the texts between bars in the control's item list; a control without one gives an
    // empty list.
    EXPECT_EQ(ComboItems(ControlDesc(MainFormDesc(), "cbo_LANG")),
              (std::vector<std::string_view>{"English", "Deutsch"}));
    EXPECT_TRUE(ComboItems(ControlDesc(MainFormDesc(), "txt_MD5")).empty());
}

// The opened list of the language box: two rows of the box's item height
// in a one-pixel frame, below the field unless the screen ends first.
struct DropDownCase
{
    const char* name;
    TFormRect field;
    TFormRect screen;
    TFormRect list;
};

class DropDownListTest : public ::testing::TestWithParam<DropDownCase>
{
};

TEST_P(DropDownListTest, SitsBelowTheFieldAsWideAsIt)
{
    const DropDownCase& c = GetParam();
    // Two rows of 13 plus a one-pixel frame above and below make the list 2 × 13 + 2 = 28 high. It
    // takes the field's left and width.
    const TFormRect list = DropDownListRect(c.field, 2, 13, c.screen);
    EXPECT_EQ(list.left, c.list.left);
    EXPECT_EQ(list.top, c.list.top);
    EXPECT_EQ(list.width, c.list.width);
    EXPECT_EQ(list.height, c.list.height);
}

INSTANTIATE_TEST_SUITE_P(
    Places, DropDownListTest,
    ::testing::Values(DropDownCase{"Below", {424, 525, 66, 21}, {0, 0, 1024, 768}, {424, 546, 66, 28}},
                      DropDownCase{"JustFitsBelow", {10, 719, 66, 21}, {0, 0, 1024, 768}, {10, 740, 66, 28}},
                      DropDownCase{"AboveAtTheScreensEnd", {10, 720, 66, 21}, {0, 0, 1024, 768}, {10, 692, 66, 28}},
                      DropDownCase{"BelowWhenAboveHasNoRoom", {10, 20, 66, 21}, {0, 0, 1024, 40}, {10, 41, 66, 28}},
                      DropDownCase{"AboveOnAHigherScreen", {10, -40, 66, 21}, {0, -100, 1024, 100}, {10, -68, 66, 28}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DropDownListTest, RowsFollowTheItemHeightInsideTheFrame)
{
    constexpr int h = 13;
    // Offsets count from the list's top: 0 is the top frame, 1 to 13 row 0, 14 to 26 row 1, and 27
    // the bottom frame. Negative offsets and a zero item height give −1.
    EXPECT_EQ(DropDownRowAt(0, 2, h), -1); // the frame
    EXPECT_EQ(DropDownRowAt(1, 2, h), 0);
    EXPECT_EQ(DropDownRowAt(13, 2, h), 0);
    EXPECT_EQ(DropDownRowAt(14, 2, h), 1);
    EXPECT_EQ(DropDownRowAt(26, 2, h), 1);
    EXPECT_EQ(DropDownRowAt(27, 2, h), -1); // the frame again
    EXPECT_EQ(DropDownRowAt(-5, 2, h), -1);
    EXPECT_EQ(DropDownRowAt(5, 2, 0), -1);

    const TFormRect list{424, 546, 66, 28};
    // Across, the row centre is 424 + 66 / 2 = 457. Down, it is top + frame + row × height +
    // height / 2 = 546 + 1 + 13 + 6 = 566, which maps back to row 1.
    const TFormPoint second = DropDownRowCentre(list, 1, h);
    EXPECT_EQ(second.x, 457);
    EXPECT_EQ(second.y, 546 + 1 + 13 + 6);
    EXPECT_EQ(DropDownRowAt(second.y - list.top, 2, h), 1);
}

} // namespace
