#pragma once

// The windows' form descriptions as data: every control with its kind,
// parent, place, colours, font, texts, picture and state at start. Both
// window layers build their windows from these tables, and the tests and
// end-to-end scripts read places from them, so a control moves in one place.
//
// Places: left and top count from the top-left corner of the parent's client
// area. A panel with a single border (borderSingle) has a 2-pixel edge, and
// its client area starts inside it; every other parent's client area is its
// whole box. ControlRect() gives a control's box in window coordinates.
//
// Texts (captions, hints, items) are UTF-8, as are the language and message
// tables; a window layer on 8-bit ANSI calls converts them to its code page.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Colours in the Windows encoding 0x00BBGGRR, as a COLORREF holds them.
using TColor = std::uint32_t;

constexpr TColor RGBColor(int r, int g, int b)
{
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
constexpr int ColorRed(TColor c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int ColorGreen(TColor c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int ColorBlue(TColor c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

namespace FormColors
{
// "Not set": the control keeps its own default (a label: its parent's colour).
inline constexpr TColor clDefault = 0xFFFFFFFFu;
inline constexpr TColor clWhite = RGBColor(255, 255, 255);
inline constexpr TColor clBlack = RGBColor(0, 0, 0);
inline constexpr TColor clGray = RGBColor(128, 128, 128);
inline constexpr TColor clMaroon = RGBColor(128, 0, 0);
inline constexpr TColor clMoneyGreen = RGBColor(192, 220, 192);
inline constexpr TColor clSkyBlue = RGBColor(166, 202, 240);
inline constexpr TColor clCream = RGBColor(255, 251, 240);
// System colours, fixed to the classic scheme so both programs show the same pixels.
inline constexpr TColor clWindowText = RGBColor(0, 0, 0);
inline constexpr TColor clBackground = RGBColor(58, 110, 165);
// The window's outline (11226410) and the flat pack's edge colour (8623776).
inline constexpr TColor clOutline = RGBColor(42, 77, 171);
inline constexpr TColor clFlatEdge = RGBColor(160, 150, 131);
// Faces of the flat pack while the pointer is over a control and while it is pressed.
inline constexpr TColor clFlatFocused = RGBColor(235, 234, 225);
inline constexpr TColor clFlatDown = RGBColor(217, 214, 197);
} // namespace FormColors

enum class TControlKind {
    OpenDialog, // a dialog component: no place, caption = title, items = filter
    Panel,
    Label,
    Image,
    Shape,
    Bevel, // a lowered, etched vertical line at its left edge
    FlatButton,
    FlatEdit,
    FlatComboBox,
    FlatCheckBox,
};

enum class TGlyphLayout { Left, Right, Top };
enum class TBevelCut { None, Raised, Lowered };
enum class TShapeType { Rectangle, RoundRect };
enum class TPenStyle { Solid, Dot, Clear };
enum class TAlignment { Left, Right, Center };

// A font as the form stores it: face, character height in pixels (the form's
// negative height) and weight (400 regular, 700 bold). Window layers without
// the face substitute their own.
struct TFontDesc
{
    const char* name;
    int height;
    int weight;

    bool bold() const { return weight >= 700; }
};

namespace FormFonts
{
inline constexpr TFontDesc Regular{"MS Sans Serif", 11, 400};
inline constexpr TFontDesc Bold{"MS Sans Serif", 11, 700};
} // namespace FormFonts

struct TControlDesc
{
    const char* name;
    TControlKind kind;
    const char* parent; // the form's own name for its direct children
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Texts that follow the language are not here: LanguageTexts holds them,
    // and the start-up sets them before the window shows.
    const char* caption = nullptr;            // text at design
    const char* hint = nullptr;               // tool tip; only controls with a hint show one
    const char* picture = nullptr;            // picture or glyph, a file name under resources/pictures
    TColor color = FormColors::clDefault;     // panel, opaque label, button face, edit (ColorFlat), combo, shape brush
    TColor fontColor = FormColors::clDefault; // text colour
    TColor penColor = FormColors::clDefault;  // shapes
    TColor colorBorder = FormColors::clDefault;    // flat buttons
    TColor colorHighLight = FormColors::clDefault; // flat buttons
    TColor colorShadow = FormColors::clDefault;    // flat buttons
    const TFontDesc* font = nullptr;               // nullptr: the form's font
    int tabOrder = -1;    // place among the windowed siblings (panels, flat controls); -1 for the others
    bool tabStop = false; // reached with the tab key
    bool visible = true;
    bool enabled = true;
    bool transparent = false;         // labels: no background; images: bottom-left pixel's colour left out
    bool autoSize = false;            // labels: sized to the text; images: sized to the picture
    bool stretchProportional = false; // images: scaled down to the box, aspect kept
    bool wordWrap = false;
    TAlignment alignment = TAlignment::Left;
    TGlyphLayout layout = TGlyphLayout::Top; // the flat pack's default
    int margin = -1;                         // flat buttons: glyph distance from the edge, -1 centred
    int maxLength = 0;                       // flat edits: 0 unlimited
    bool readOnly = false;
    bool borderSingle = false; // panels: the 2-pixel edge
    TBevelCut bevelOuter = TBevelCut::Raised;
    TBevelCut bevelInner = TBevelCut::None;
    TShapeType shape = TShapeType::Rectangle;
    TPenStyle penStyle = TPenStyle::Solid;
    bool brushClear = false;     // shapes: no fill
    const char* items = nullptr; // combo box: items separated by '|'; open dialog: the filter
    int itemIndex = -1;
    int itemHeight = 0; // combo box: height of a row of its opened list
    bool checked = false;
    bool handCursor = false;
    bool acceptsFocus = true; // panels: false when the panel takes no focus
};

struct TFormDesc
{
    const char* name;
    const char* caption;
    int left; // at design; the main window is placed by its settings at start
    int top;
    int width; // client size, also the outer size: the forms have no frame
    int height;
    TColor color;
    TFontDesc font;
    bool stayOnTop;
    std::span<const TControlDesc> controls; // in creation order, parents first
};

struct TFormRect
{
    int left;
    int top;
    int width;
    int height;

    int right() const { return left + width; }  // one past the last column
    int bottom() const { return top + height; } // one past the last row
};

struct TFormPoint
{
    int x;
    int y;
};

// The two windows.
const TFormDesc& MainFormDesc();
const TFormDesc& InfoFormDesc();

// The control of that name, or nullptr.
const TControlDesc* FindControl(const TFormDesc& form, std::string_view name);
// The control of that name; throws std::out_of_range for an unknown name.
const TControlDesc& ControlDesc(const TFormDesc& form, std::string_view name);

// The edge of a panel with a single border: its client area starts inside it.
inline constexpr int SingleBorderEdge = 2;

// Width of the edge inside which a control's children are placed.
int ClientEdge(const TControlDesc& control);

// A control's box relative to its parent's box (its own place plus the
// parent's client edge), as a window layer places a child window.
TFormRect PlaceInParent(const TFormDesc& form, const TControlDesc& control);

// A control's box in window coordinates, and its centre (rounded down).
TFormRect ControlRect(const TFormDesc& form, std::string_view name);
TFormPoint ControlCentre(const TFormDesc& form, std::string_view name);

// The children of a parent (the form's name for its top level) in creation order.
std::vector<const TControlDesc*> ChildrenOf(const TFormDesc& form, std::string_view parent);

// The tab stops of the form in keyboard order: parents in their tab order,
// depth first, each parent's tab stops by their tab order.
std::vector<const TControlDesc*> TabChain(const TFormDesc& form);

// Panels and flat controls are windowed: they lie above their other siblings.
bool IsWindowedControl(TControlKind kind);

// The '|'-separated items of a combo box.
std::vector<std::string_view> ComboItems(const TControlDesc& control);

// The opened list of a drop-down box: one row per item inside a frame of
// this width, directly below the field and as wide as it; above the field
// when below it would reach past the bottom of the screen and above it fits.
// Field and screen (its work area) share one coordinate system.
inline constexpr int DropDownFrame = 1;
TFormRect DropDownListRect(const TFormRect& field, int itemCount, int itemHeight, const TFormRect& screen);

// The row of the list under a point y pixels below the list's top edge
// (frame included), or -1 off the rows.
int DropDownRowAt(int y, int itemCount, int itemHeight);

// The centre of a row, in the list's coordinates (rounded down).
TFormPoint DropDownRowCentre(const TFormRect& list, int row, int itemHeight);
