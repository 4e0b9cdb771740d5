#ifndef QUARVEL_TOOLS_PICTURES_H
#define QUARVEL_TOOLS_PICTURES_H

#include <QByteArray>
#include <QImage>
#include <QRectF>

class QPainter;

// Artwork of the program. Pictures with a transparent colour come back
// opaque with their background exactly that colour; the 16-colour glyphs
// come back indexed on the VGA palette.
namespace Pictures
{
// Title bar and its buttons.
inline constexpr int TitleBarWidth = 924;
inline constexpr int TitleBarHeight = 24;
inline constexpr int TitleButtonTop = 2; // the buttons sit on the bar at this row
QRgb titleBarColour(int row);
QImage titleBar();
QImage closeButton(bool hot);
QImage minimiseButton(bool hot);

// The page under a magnifying glass, designed on a 24 x 24 grid and
// painted scaled into `box`.
void paintPageAndLens(QPainter& painter, const QRectF& box);
QImage programIcon();              // 24 x 24 on magenta
QImage programIconLarge(int size); // with an alpha channel
QByteArray programIconSvg();       // the same drawing as an SVG document
// The sizes the desktop's icon theme gets, besides the SVG.
inline constexpr int DesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QImage banner();

// Status lamp: a disc in `fill` with a rim in `ring`, on magenta.
QImage statusLamp(QRgb fill, QRgb ring);

// The big buttons of the configuration panel, 24 x 24 on magenta.
QImage aboutGlyph();
QImage exitGlyph();
QImage helpGlyph();

// The small buttons of the checksum panel, 16 x 16, 16 colours.
QImage openGlyph();
QImage refreshGlyph();
QImage saveGlyph();
QImage copyGlyph();
QImage compareGlyph();

// Info window.
QImage infoStrip();
QImage homePageGlyph(); // 16 x 16 on magenta
QImage mailGlyph();     // 16 x 16 on magenta
QImage donateButton();
} // namespace Pictures

#endif // QUARVEL_TOOLS_PICTURES_H
