// The main window: a frameless window with its own title bar, the checksum
// panel pan_TOP and the configuration panel pan_BOTTOM. Rows in creation
// order: among siblings of one kind a later control lies above an earlier one.
#include "FormDesc.h"
#include "Version.h"
#include "Version.h"

#include <array>

namespace {
using namespace FormColors;
using K = TControlKind;

// Parent name for rows that sit straight on the window; it equals the name mainForm carries, and
// only OpenDialog1 and pan_MAIN use it.
constexpr const char* form = "frm_MAIN";
// Every title-bar row and both panels hang off pan_MAIN, which is white, sits at 0,0 and is 499 by
// 274. Shape3 covers the same rectangle with a clear brush, so it draws only the one-pixel outline
// of the frameless window. Inside that outline, the title-bar image starts at x 1 and is 497 wide,
// ending at 498 (499 - 1).
constexpr const char* mainPanel = "pan_MAIN";
// On pan_TOP the small buttons sit at x 20, 46, 72 and 98: 21 wide with 5-pixel gaps, except
// cmd_COPY, which is 47 wide. Refresh, save, copy and compare start disabled and cmd_INSERT starts
// enabled, as InitialChecksumButtons returns. txt_MD5 is read-only and holds at most 32
// characters, the length of ShownChecksum's text. txt_COMPAREMD5 has the same limit.
constexpr const char* top = "pan_TOP";
// pan_TOP spans y 26 to 212 (26 + 186) and pan_BOTTOM spans 211 to 273, so they share row 211;
// pan_TOP, created later, covers it. The bottom buttons are 55 wide and touch: help at 325, about
// at 380, exit at 435, ending at 490. Tab order runs language box 0, stay-on-top 1, about 2, exit
// 3, help 4, so tabbing does not follow the left-to-right order.
constexpr const char* bottom = "pan_BOTTOM";
// The processing notice is a child of pan_TOP and the last panel row there, so it covers the
// checksum fields when shown. It starts hidden, as processing = false in the initial button state,
// and takes no focus. Its left of 141 and width of 211 put its middle near x 246, over Bevel1 at
// 247, the panel's divider. Its two labels span x 7 to 200 inside it.
constexpr const char* notice = "pan_PROCESSING";

// A named constexpr copy of the bold font: rows refer to it through .font, and a pointer inside a
// constexpr array must point at an object with static storage, which this namespace-scope constant
// has.
constexpr TFontDesc bold = FormFonts::Bold;

// std::array deduces its length from the rows, so adding a row needs no count. Row order is
// stacking order. img_STAT2, img_STAT1 and img_STAT0 share the 10 by 10 square at 243,76, and
// STAT0, created last, is in front, so the lamp shows neutral until another image is brought
// forward. Its centre, 248,81, lies on the dotted Shape2 at y 81 and on Bevel1's middle (247 + 1).
// Each _OFF title-bar image likewise lies over its _ON twin, which alone carries a hint.
constexpr std::array controls{
    TControlDesc{.name = "OpenDialog1", .kind = K::OpenDialog, .parent = form,
                 .caption = "Load file", .visible = false, .items = "All files|*.*"},
    TControlDesc{.name = "pan_MAIN", .kind = K::Panel, .parent = form, .left = 0, .top = 0, .width = 499, .height = 274,
                 .color = clWhite, .tabOrder = 0, .bevelOuter = TBevelCut::None},
    // The title bar.
    TControlDesc{.name = "Shape3", .kind = K::Shape, .parent = mainPanel, .left = 0, .top = 0, .width = 499, .height = 274,
                 .penColor = clOutline, .brushClear = true},
    TControlDesc{.name = "img_W_BAR", .kind = K::Image, .parent = mainPanel, .left = 1, .top = 1, .width = 497, .height = 24,
                 .picture = "w_bar.bmp"},
    TControlDesc{.name = "img_W_CLOSE_ON", .kind = K::Image, .parent = mainPanel, .left = 474, .top = 2, .width = 21, .height = 21,
                 .hint = "Close", .picture = "w_close_on.bmp"},
    TControlDesc{.name = "img_W_CLOSE_OFF", .kind = K::Image, .parent = mainPanel, .left = 474, .top = 2, .width = 21, .height = 21,
                 .picture = "w_close_off.bmp"},
    TControlDesc{.name = "img_W_MIN_ON", .kind = K::Image, .parent = mainPanel, .left = 450, .top = 2, .width = 21, .height = 21,
                 .hint = "Minimize", .picture = "w_min_on.bmp"},
    TControlDesc{.name = "img_W_MIN_OFF", .kind = K::Image, .parent = mainPanel, .left = 450, .top = 2, .width = 21, .height = 21,
                 .picture = "w_min_off.bmp"},
    TControlDesc{.name = "lbl_TITLE", .kind = K::Label, .parent = mainPanel, .left = 30, .top = 6, .width = 126, .height = 13,
                 .caption = QUARVEL_PRODUCT_AND_VERSION, .fontColor = clWhite, .font = &bold, .transparent = true, .autoSize = true},
    TControlDesc{.name = "img_QRVL_ICON", .kind = K::Image, .parent = mainPanel, .left = 6, .top = 4, .width = 17, .height = 17,
                 .picture = "qrvl_icon.bmp", .transparent = true, .stretchProportional = true},
    // The two panels; pan_TOP, created later, lies above pan_BOTTOM.
    TControlDesc{.name = "pan_BOTTOM", .kind = K::Panel, .parent = mainPanel, .left = 2, .top = 211, .width = 496, .height = 62,
                 .color = clWhite, .tabOrder = 1, .borderSingle = true},
    TControlDesc{.name = "pan_TOP", .kind = K::Panel, .parent = mainPanel, .left = 2, .top = 26, .width = 496, .height = 186,
                 .color = clWhite, .tabOrder = 0, .borderSingle = true},
    // The configuration panel.
    TControlDesc{.name = "lbl_CONFIG", .kind = K::Label, .parent = bottom, .left = 14, .top = 10, .width = 131, .height = 13,
                 .caption = "Configuration", .font = &bold, .transparent = true},
    TControlDesc{.name = "lbl_LANG", .kind = K::Label, .parent = bottom, .left = 104, .top = 36, .width = 48, .height = 13,
                 .caption = "Language", .transparent = true, .autoSize = true},
    TControlDesc{.name = "Bevel2", .kind = K::Bevel, .parent = bottom, .left = 247, .top = 6, .width = 2, .height = 47},
    TControlDesc{.name = "cbo_LANG", .kind = K::FlatComboBox, .parent = bottom, .left = 161, .top = 32, .width = 66, .height = 21,
                 .color = clWhite, .fontColor = clBackground, .tabOrder = 0, .tabStop = true,
                 .items = "English|Deutsch", .itemIndex = 0},
    TControlDesc{.name = "cb_STAYONTOP", .kind = K::FlatCheckBox, .parent = bottom, .left = 14, .top = 34, .width = 77, .height = 17,
                 .caption = "StayOnTop", .hint = "Lets the window always stay on top", .tabOrder = 1, .tabStop = true,
                 .checked = true},
    TControlDesc{.name = "cmd_ABOUT", .kind = K::FlatButton, .parent = bottom, .left = 380, .top = 1, .width = 55, .height = 55,
                 .hint = "About", .picture = "glyph_about.bmp", .color = clWhite, .colorBorder = clWhite,
                 .colorHighLight = clFlatEdge, .colorShadow = clFlatEdge, .tabOrder = 2, .layout = TGlyphLayout::Left},
    TControlDesc{.name = "cmd_EXIT", .kind = K::FlatButton, .parent = bottom, .left = 435, .top = 1, .width = 55, .height = 55,
                 .hint = "Exit", .picture = "glyph_exit.bmp", .color = clWhite, .colorBorder = clWhite,
                 .colorHighLight = clFlatEdge, .colorShadow = clFlatEdge, .tabOrder = 3, .layout = TGlyphLayout::Left},
    TControlDesc{.name = "cmd_HELP", .kind = K::FlatButton, .parent = bottom, .left = 325, .top = 1, .width = 55, .height = 55,
                 .hint = "Manual", .picture = "glyph_help.bmp", .color = clWhite, .colorBorder = clWhite,
                 .colorHighLight = clFlatEdge, .colorShadow = clFlatEdge, .tabOrder = 4, .layout = TGlyphLayout::Left},
    // The checksum panel: the left half creates a checksum, the right half compares it.
    TControlDesc{.name = "Bevel1", .kind = K::Bevel, .parent = top, .left = 247, .top = 42, .width = 2, .height = 132},
    TControlDesc{.name = "Shape2", .kind = K::Shape, .parent = top, .left = 211, .top = 81, .width = 70, .height = 1,
                 .penColor = clGray, .penStyle = TPenStyle::Dot, .brushClear = true},
    TControlDesc{.name = "img_STAT2", .kind = K::Image, .parent = top, .left = 243, .top = 76, .width = 10, .height = 10,
                 .picture = "stat2.bmp", .transparent = true},
    TControlDesc{.name = "img_STAT1", .kind = K::Image, .parent = top, .left = 243, .top = 76, .width = 10, .height = 10,
                 .picture = "stat1.bmp", .transparent = true},
    TControlDesc{.name = "img_STAT0", .kind = K::Image, .parent = top, .left = 243, .top = 76, .width = 10, .height = 10,
                 .picture = "stat0.bmp", .transparent = true},
    TControlDesc{.name = "Shape1", .kind = K::Shape, .parent = top, .left = 14, .top = 102, .width = 201, .height = 47,
                 .penColor = clFlatEdge, .shape = TShapeType::RoundRect, .brushClear = true},
    TControlDesc{.name = "lbl_HASH1", .kind = K::Label, .parent = top, .left = 14, .top = 51, .width = 203, .height = 13,
                 .caption = "Create MD5 checksum", .font = &bold, .transparent = true},
    TControlDesc{.name = "lbl_FILEDATA", .kind = K::Label, .parent = top, .left = 22, .top = 96, .width = 76, .height = 13,
                 .caption = " File information ", .color = clWhite, .fontColor = clGray, .autoSize = true},
    TControlDesc{.name = "lbl_FILE", .kind = K::Label, .parent = top, .left = 22, .top = 113, .width = 189, .height = 13,
                 .caption = "-", .fontColor = clGray, .transparent = true},
    TControlDesc{.name = "lbl_FILESIZE", .kind = K::Label, .parent = top, .left = 22, .top = 129, .width = 33, .height = 13,
                 .caption = "Size:", .fontColor = clGray, .transparent = true},
    TControlDesc{.name = "lbl_FILESIZE2", .kind = K::Label, .parent = top, .left = 58, .top = 129, .width = 129, .height = 13,
                 .caption = "0 kb", .fontColor = clGray, .transparent = true},
    TControlDesc{.name = "lbl_HASH2", .kind = K::Label, .parent = top, .left = 277, .top = 51, .width = 202, .height = 13,
                 .caption = "Compare with this checksum", .font = &bold, .transparent = true},
    TControlDesc{.name = "Image1", .kind = K::Image, .parent = top, .left = 2, .top = 4, .width = 488, .height = 40,
                 .picture = "banner.jpg"},
    TControlDesc{.name = "txt_MD5", .kind = K::FlatEdit, .parent = top, .left = 14, .top = 71, .width = 201, .height = 19,
                 .hint = "MD5 checksum", .color = clWhite, .tabOrder = 0, .tabStop = true, .maxLength = 32,
                 .readOnly = true},
    TControlDesc{.name = "cmd_OPEN", .kind = K::FlatButton, .parent = top, .left = 20, .top = 154, .width = 21, .height = 21,
                 .hint = "Choose file", .picture = "glyph_open.bmp", .color = clWhite, .colorHighLight = clFlatEdge,
                 .colorShadow = clFlatEdge, .tabOrder = 1, .layout = TGlyphLayout::Left, .margin = 2},
    TControlDesc{.name = "cmd_REFRESH", .kind = K::FlatButton, .parent = top, .left = 46, .top = 154, .width = 21, .height = 21,
                 .hint = "Refresh checksum", .picture = "glyph_refresh.bmp", .color = clWhite,
                 .colorHighLight = clFlatEdge, .colorShadow = clFlatEdge, .tabOrder = 2, .enabled = false,
                 .layout = TGlyphLayout::Left},
    TControlDesc{.name = "cmd_SAVE", .kind = K::FlatButton, .parent = top, .left = 72, .top = 154, .width = 21, .height = 21,
                 .hint = "Save checksum as text file", .picture = "glyph_save.bmp", .color = clWhite,
                 .colorHighLight = clFlatEdge, .colorShadow = clFlatEdge, .tabOrder = 3, .enabled = false,
                 .layout = TGlyphLayout::Top},
    TControlDesc{.name = "cmd_COPY", .kind = K::FlatButton, .parent = top, .left = 98, .top = 154, .width = 47, .height = 21,
                 .caption = "->", .hint = "Copy checksum to clipboard", .picture = "glyph_copy.bmp", .color = clWhite,
                 .colorHighLight = clFlatEdge, .colorShadow = clFlatEdge, .tabOrder = 4, .enabled = false,
                 .layout = TGlyphLayout::Right},
    TControlDesc{.name = "txt_COMPAREMD5", .kind = K::FlatEdit, .parent = top, .left = 277, .top = 71, .width = 201, .height = 19,
                 .hint = "Insert valid MD5 checksum to compare with the above", .color = clWhite, .tabOrder = 5,
                 .tabStop = true, .maxLength = 32},
    TControlDesc{.name = "cmd_COMPARE", .kind = K::FlatButton, .parent = top, .left = 369, .top = 95, .width = 108, .height = 24,
                 .caption = "Compare", .hint = "Compare MD5 checksums", .picture = "glyph_compare.bmp", .color = clWhite,
                 .colorHighLight = clFlatEdge, .colorShadow = clFlatEdge, .font = &bold, .tabOrder = 6, .enabled = false,
                 .layout = TGlyphLayout::Left, .margin = 10},
    TControlDesc{.name = "cmd_INSERT", .kind = K::FlatButton, .parent = top, .left = 277, .top = 95, .width = 47, .height = 21,
                 .caption = "->", .hint = "Copy checksum to clipboard", .picture = "glyph_copy.bmp", .color = clWhite,
                 .colorHighLight = clFlatEdge, .colorShadow = clFlatEdge, .tabOrder = 7, .layout = TGlyphLayout::Left},
    // The processing notice, created last so that it covers the panel's middle when shown.
    TControlDesc{.name = "pan_PROCESSING", .kind = K::Panel, .parent = top, .left = 141, .top = 67, .width = 211, .height = 49,
                 .color = clMoneyGreen, .tabOrder = 8, .visible = false, .borderSingle = true,
                 .bevelInner = TBevelCut::Lowered, .acceptsFocus = false},
    TControlDesc{.name = "lbl_PROC1", .kind = K::Label, .parent = notice, .left = 7, .top = 7, .width = 193, .height = 13,
                 .caption = "Generating MD5 checksum", .fontColor = clMaroon, .font = &bold, .transparent = true,
                 .alignment = TAlignment::Center},
    TControlDesc{.name = "lbl_PROC2", .kind = K::Label, .parent = notice, .left = 7, .top = 25, .width = 193, .height = 13,
                 .caption = "Please wait...", .fontColor = clMaroon, .transparent = true, .alignment = TAlignment::Center},
};

// The form row takes its fields by position. Its name repeats form, and its caption is the same
// text as lbl_TITLE's. Its 499 and 274 equal pan_MAIN's width and height. The starting state read
// from the rows is English, because cbo_LANG's item 0 is English and OpenDialog1's caption and
// filter are English. cb_STAYONTOP starts checked.
constexpr TFormDesc mainForm{"frm_MAIN", QUARVEL_PRODUCT_AND_VERSION, 289, 138, 499, 274, clCream, FormFonts::Regular, true, controls};
} // namespace

// Hands out a reference to the namespace-scope constant, which lives for the whole program, so
// callers may keep it; its rows are fixed at compile time.
const TFormDesc& MainFormDesc()
{
    // Every call returns the same object, so comparing addresses tells two callers they share one
    // description.
    return mainForm;
}
