// Every picture of both windows is built into the program and loads, the
// JPEG ones included, at its size and with its transparent colour.
#include "Exception.h"
#include "FormDesc.h"
#include "TPicture.h"

#include <gtest/gtest.h>

// A picture's resource name, its expected size, and its transparent colour. CLR_INVALID means no
// transparent colour is checked.
struct PictureCase
{
    const char* name;
    int width;
    int height;
    COLORREF key; // the bottom-left pixel

    friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
};

class PicturesTest : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(PicturesTest, LoadsAtItsSize)
{
    const PictureCase& c = GetParam();
    // Built by name; a name that cannot be loaded throws Exception, as the last test shows.
    const TPicture picture(c.name);
    EXPECT_EQ(picture.Width(), c.width);
    EXPECT_EQ(picture.Height(), c.height);
    // Only pictures with a key in the table are checked for their transparent colour.
    if (c.key != CLR_INVALID)
        EXPECT_EQ(picture.TransparentColor(), c.key);
}

namespace
{
const COLORREF Magenta = RGB(255, 0, 255);
const COLORREF Silver = RGB(192, 192, 192);
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Pictures, PicturesTest,
    ::testing::Values(PictureCase{"w_bar.bmp", 924, 24, CLR_INVALID},
                      PictureCase{"w_close_on.bmp", 21, 21, CLR_INVALID},
                      PictureCase{"w_min_off.bmp", 21, 21, CLR_INVALID}, PictureCase{"qrvl_icon.bmp", 24, 24, Magenta},
                      PictureCase{"stat1.bmp", 10, 10, Magenta}, PictureCase{"glyph_exit.bmp", 24, 24, Magenta},
                      PictureCase{"glyph_open.bmp", 16, 16, Silver}, PictureCase{"glyph_compare.bmp", 16, 16, Magenta},
                      PictureCase{"banner.jpg", 510, 40, CLR_INVALID},
                      PictureCase{"info_strip.jpg", 50, 170, CLR_INVALID},
                      PictureCase{"info_donate.jpg", 80, 31, CLR_INVALID}, PictureCase{"info_hp.bmp", 16, 16, Magenta}),
    [](const ::testing::TestParamInfo<PictureCase>& info) {
        // gtest accepts only letters, digits and underscores in test names, so "w_bar.bmp" becomes
        // "w_bar_bmp".
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '.')
                c = '_';
        }
        return name;
    });

TEST(PicturesOfTheForms, EveryPictureNamedInTheFormsLoads)
{
    // Goes through the control descriptions of both forms. Controls with no picture are skipped,
    // and each named picture must load without throwing.
    for (const TFormDesc* form : {&MainFormDesc(), &InfoFormDesc()}) {
        for (const TControlDesc& control : form->controls) {
            if (!control.picture)
                continue;
            // Adds the picture's name to any failure reported inside this scope.
            SCOPED_TRACE(control.picture);
            EXPECT_NO_THROW(TPicture{control.picture});
        }
    }
}

TEST(PicturesOfTheForms, AMissingPictureIsAnError)
{
    // A name that is not among the program's pictures throws rather than giving an empty picture.
    EXPECT_THROW(TPicture{"no_such_picture.bmp"}, Exception);
}
