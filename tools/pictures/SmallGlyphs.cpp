#include "PixelTools.h"
#include "Pictures.h"

#include <QPainter>
#include <QPolygon>

// Drawn pixel by pixel without antialiasing: at 16 x 16 in 16 colours, crisp
// one-pixel outlines read better than blended edges.
namespace Pictures
{
namespace
{
constexpr int GlyphSize = 16;

const QColor Black(0, 0, 0);
const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);
const QColor Olive(128, 128, 0);
const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Grey(128, 128, 128);
const QColor Lime(0, 255, 0);
const QColor Yellow(255, 255, 0);
const QColor Blue(0, 0, 255);
const QColor Aqua(0, 255, 255);
const QColor White(255, 255, 255);

// Letters of the pixel maps: k black, m maroon, g green, o olive,
// n navy, t teal, d dark grey, r red, l lime, y yellow, b blue,
// c aqua, w white; '.' is the transparent colour.
QColor vgaColour(char letter)
{
    switch (letter) {
        case 'k': return Black;
        case 'm': return Maroon;
        case 'g': return Green;
        case 'o': return Olive;
        case 'n': return Navy;
        case 't': return Teal;
        case 'd': return Grey;
        case 'r': return QColor(255, 0, 0);
        case 'l': return Lime;
        case 'y': return Yellow;
        case 'b': return Blue;
        case 'c': return Aqua;
        case 'w': return White;
    }
    return Black;
}

class PixelCanvas final
{
public:
    explicit PixelCanvas(QRgb key)
        : m_key(key)
        , m_image(GlyphSize, GlyphSize, QImage::Format_RGB32)
    {
        m_image.fill(key);
    }

    void fill(int x, int y, int w, int h, const QColor& c)
    {
        QPainter p(&m_image);
        p.fillRect(QRect(x, y, w, h), c);
    }

    // A filled shape with a one-pixel outline.
    void polygon(const QPolygon& shape, const QColor& fillColour, const QColor& outline)
    {
        QPainter p(&m_image);
        p.setPen(QPen(outline, 0));
        p.setBrush(fillColour);
        p.drawPolygon(shape);
    }

    void box(int x, int y, int w, int h, const QColor& fillColour, const QColor& outline)
    {
        fill(x, y, w, h, outline);
        fill(x + 1, y + 1, w - 2, h - 2, fillColour);
    }

    void line(int x1, int y1, int x2, int y2, const QColor& c)
    {
        QPainter p(&m_image);
        p.setPen(QPen(c, 0));
        p.drawLine(x1, y1, x2, y2);
    }

    void dot(int x, int y, const QColor& c) { m_image.setPixel(x, y, c.rgb()); }

    // Paints a small pixel map; blanks leave the canvas as it is.
    void pixels(int left, int top, std::initializer_list<const char*> rows)
    {
        int y = top;
        for (const char* row : rows) {
            for (int x = left; *row; ++x, ++row)
                if (*row != ' ')
                    m_image.setPixel(x, y, *row == '.' ? m_key : vgaColour(*row).rgb());
            ++y;
        }
    }

    void clear(int x, int y) { m_image.setPixel(x, y, m_key); }

    QImage result() const { return toPalette(m_image, vgaPalette(), m_key); }

private:
    QRgb m_key;
    QImage m_image;
};

// A sheet of paper with a dog-ear at its top right.
void paper(PixelCanvas& c, int x, int y, int w, int h, int ear)
{
    const int r = x + w - 1;
    const int b = y + h - 1;
    c.polygon(QPolygon({QPoint(x, y), QPoint(r - ear, y), QPoint(r, y + ear), QPoint(r, b), QPoint(x, b)}), White,
              Black);
    c.line(r - ear, y, r - ear, y + ear, Black);
    c.line(r - ear, y + ear, r, y + ear, Black);
    for (int i = 1; i < ear; ++i)
        c.line(r - ear + 1, y + i, r - ear + i, y + i, Grey);
}

} // namespace

QImage openGlyph()
{
    PixelCanvas c(Silver);
    c.pixels(0, 2,
             {".kkkk...........", "kyyyyk..........", "kyooookkkkkkk...", "kyowwwwwwwwok...", "kyowkkkkkkkkkkkk",
              "kyookwwwwwwwwwwk", "kyokyyyyyyyyyyk.", "kyokyyyyyyyyyyk.", "kykyyyyyyyyyyk..", "kykyyyyyyyyyyk..",
              "kkyyyyyyyyyyk...", "kkyyyyyyyyyyk...", "kkkkkkkkkkkkk..."});
    return c.result();
}

QImage refreshGlyph()
{
    PixelCanvas c(Silver);
    paper(c, 1, 0, 11, 14, 3);
    c.line(3, 4, 7, 4, Grey);
    c.line(3, 6, 9, 6, Grey);
    c.line(3, 8, 4, 8, Grey);
    // Two arrows chasing each other clockwise.
    c.pixels(0, 5,
             {"        ggg     ", "      glllllg   ", "     ggg   ggg  ", "            gg  ", "     g     ggggg",
              "    ggg     ggg ", "   ggggg     g  ", "     gg         ", "     ggg   ggg  ", "      glllllg   ",
              "        ggg     "});
    return c.result();
}

QImage saveGlyph()
{
    PixelCanvas c(Silver);
    // Body with one cut corner.
    c.polygon(QPolygon({QPoint(1, 1), QPoint(13, 1), QPoint(14, 2), QPoint(14, 14), QPoint(1, 14)}), Navy, Black);
    // Label.
    c.box(3, 1, 10, 7, White, Black);
    c.line(5, 3, 10, 3, Grey);
    c.line(5, 5, 10, 5, Grey);
    // Shutter with its window.
    c.box(4, 9, 8, 6, Grey, Black);
    c.fill(5, 10, 1, 4, White);
    c.fill(8, 10, 2, 3, Navy);
    c.dot(2, 13, Blue);
    return c.result();
}

QImage copyGlyph()
{
    PixelCanvas c(Silver);
    paper(c, 1, 0, 9, 11, 2);
    for (int y : {3, 5, 7})
        c.line(3, y, 7, y, Grey);
    paper(c, 6, 4, 9, 12, 2);
    for (int y : {7, 9, 11, 13})
        c.line(8, y, 12, y, Navy);
    return c.result();
}

QImage compareGlyph()
{
    PixelCanvas c(Magenta);
    c.pixels(0, 0,
             {"....kkkk........", "..kkwwwwkk......", ".kwcwwwwwwk.....", ".kcwwwwwwwk.....", "kwcwwwwwwwwk....",
              "kwwwwwwwwwwk....", "kwnnwnnwnnwk....", "kwnnwnnwnnwk....", "kwwwwwwwwwwk....", ".kwwwwwwwwdk....",
              ".kwwwwwwwdkkk...", "..kkwwwwkkkmmk..", "....kkkk..kmmmk.", "...........kmmmk", "............kmmk",
              ".............kk."});
    return c.result();
}
} // namespace Pictures
