// The info window: title, version, a donation request and three links,
// framed by four one-pixel shapes. Rows in creation order: later ones lie on
// top of earlier ones.
#include "FormDesc.h"
#include "Version.h"

#include <array>

namespace
{
using namespace FormColors;
using K = TControlKind;

// Every control here names this as its parent, so all are top-level: ChildrenOf with this name
// returns them all, and ControlRect adds no parent offset. infoForm repeats the same literal as
// the form's name, and both have to agree for that lookup to hold.
constexpr const char* form = "frm_INFO";

// Stand-ins of the classic faces are the window layer's business.
constexpr TFontDesc titleFont{"Arial Black", 21, 700};
// Fonts are referenced by pointer from the descriptions. These constexpr namespace-scope objects
// last as long as the program, so those pointers never dangle.
constexpr TFontDesc donateFont{"Tahoma", 9, 400};

// One pixel of the black frame, in the shape's default pen and brush.
constexpr TControlDesc Edge(const char* name, int left, int top, int width, int height)
{
    // Every other field keeps its default: clDefault colours, a solid pen, a rectangle with its
    // brush, tabOrder -1. Shape1 and Shape2 span columns -1 to 293 on rows 0 and 175. Shape3 and
    // Shape4 span rows 1 to 175 at columns 0 and 293. So on the 294 by 176 form they outline the
    // outermost pixels.
    return TControlDesc{
        .name = name, .kind = K::Shape, .parent = form, .left = left, .top = top, .width = width, .height = height};
}

// The element type is deduced from the initialisers. No control sets a tab order, so TabChain of
// this form is empty. Image2 comes first and so lies beneath everything. img_HP and img_MAIL are
// images with a design hint, which NamedByHint uses for their names; img_DONATE has none. Shape5
// has a clear pen, so its sky-blue brush fills a 3-pixel band with no outline. Label2 is not
// transparent, so it draws a background in its default colour. The version text is joined to
// "Version " at compile time, so QUARVEL_VERSION_TEXT must expand to a string literal. lbl_DONATE
// keeps its fixed 196 by 33 box and wraps its text right-aligned.
constexpr std::array controls{
    TControlDesc{.name = "Image2",
                 .kind = K::Image,
                 .parent = form,
                 .left = 1,
                 .top = 3,
                 .width = 50,
                 .height = 170,
                 .picture = "info_strip.jpg",
                 .autoSize = true},
    Edge("Shape1", -1, 0, 295, 1),
    Edge("Shape2", -1, 175, 295, 1),
    Edge("Shape3", 0, 1, 1, 175),
    TControlDesc{.name = "img_HP",
                 .kind = K::Image,
                 .parent = form,
                 .left = 251,
                 .top = 6,
                 .width = 16,
                 .height = 16,
                 .hint = "Homepage",
                 .picture = "info_hp.bmp",
                 .transparent = true,
                 .autoSize = true,
                 .handCursor = true},
    TControlDesc{.name = "lbl_TITEL",
                 .kind = K::Label,
                 .parent = form,
                 .left = 38,
                 .top = 51,
                 .width = 227,
                 .height = 30,
                 .caption = "Quarvel",
                 .font = &titleFont,
                 .transparent = true,
                 .autoSize = true},
    Edge("Shape4", 293, 1, 1, 175),
    TControlDesc{.name = "Label2",
                 .kind = K::Label,
                 .parent = form,
                 .left = 90,
                 .top = 90,
                 .width = 178,
                 .height = 13,
                 .caption = "\u00A9 2004-2006 \u2013 Alle Rechte vorbehalten.",
                 .autoSize = true},
    TControlDesc{.name = "Label3",
                 .kind = K::Label,
                 .parent = form,
                 .left = 5,
                 .top = 3,
                 .width = 53,
                 .height = 13,
                 .caption = "Version " QUARVEL_VERSION_TEXT,
                 .transparent = true,
                 .autoSize = true},
    TControlDesc{.name = "img_MAIL",
                 .kind = K::Image,
                 .parent = form,
                 .left = 272,
                 .top = 6,
                 .width = 16,
                 .height = 16,
                 .hint = "E-Mail",
                 .picture = "info_mail.bmp",
                 .transparent = true,
                 .autoSize = true,
                 .handCursor = true},
    TControlDesc{.name = "Label1",
                 .kind = K::Label,
                 .parent = form,
                 .left = 5,
                 .top = 18,
                 .width = 44,
                 .height = 13,
                 .caption = "Freeware",
                 .transparent = true,
                 .autoSize = true},
    TControlDesc{.name = "Shape5",
                 .kind = K::Shape,
                 .parent = form,
                 .left = 45,
                 .top = 84,
                 .width = 243,
                 .height = 3,
                 .color = clSkyBlue,
                 .penStyle = TPenStyle::Clear},
    TControlDesc{.name = "img_DONATE",
                 .kind = K::Image,
                 .parent = form,
                 .left = 210,
                 .top = 141,
                 .width = 80,
                 .height = 31,
                 .picture = "info_donate.jpg",
                 .autoSize = true,
                 .handCursor = true},
    TControlDesc{.name = "lbl_DONATE",
                 .kind = K::Label,
                 .parent = form,
                 .left = 10,
                 .top = 138,
                 .width = 196,
                 .height = 33,
                 .caption = "Wenn Ihnen meine Tools gefallen, k\u00F6nnen Sie mich und die Weiterentwicklung der "
                            "Freeware- Projekte durch eine Spende unterst\u00FCtzen.",
                 .font = &donateFont,
                 .transparent = true,
                 .wordWrap = true,
                 .alignment = TAlignment::Right},
};

// Positional fields: name, caption, left 0, top 0, client size 294 by 176, white, the regular
// font, not stay-on-top, and a span over the static array.
constexpr TFormDesc infoForm{"frm_INFO", " Info...", 0, 0, 294, 176, clWhite, FormFonts::Regular, false, controls};
} // namespace

// Returns the one static description, so every call yields the same object, valid for the whole
// run.
const TFormDesc& InfoFormDesc()
{
    return infoForm;
}
