// Pixel and mouse behaviour of the stand-in controls, rendered off screen.
#include "TBevel.h"
#include "TFlatButton.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TShape.h"

#include <QApplication>
#include <QCursor>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Background of every Host; pixel checks compare against it exactly, so it must differ from every
// colour a test gives a control.
const QColor kHost{0, 128, 0};
// The colour a control is expected to leave out: glyphOf puts it in a glyph's bottom-left pixel,
// and imageTransparent fills its picture with it.
const QColor kKey{255, 0, 255};

// A shown top-level panel in a colour no control uses, so that anything a
// control leaves undrawn shows up as this colour.
struct Host
{
    TPanel panel;

    // Shown at once so that it gets a window; the 120 x 60 default is the size the hit points in
    // the tests are chosen for.
    explicit Host(const QSize& size = QSize(120, 60))
    {
        // With no bevel the panel's edge pixels are also the host colour, so a control placed at
        // 0,0 can be checked right up to its border.
        panel.setBevelOuter(TBevelCut::None);
        panel.setColor(kHost);
        panel.resize(size);
        panel.show();
    }

    // False when the window is not exposed within QTest's timeout; every test wraps it in QVERIFY
    // before it reads pixels or sends mouse events.
    bool exposed() { return QTest::qWaitForWindowExposed(&panel); }
    QWindow* window() const { return panel.windowHandle(); }
    // Renders the panel and all its children off screen, so a shot holds exactly what the controls
    // paint.
    QImage shot() { return panel.grab().toImage(); }
    // Where a point of a child lies in the window.
    static QPoint at(const QWidget* child, const QPoint& p) { return child->mapTo(child->window(), p); }
};

// Converted to the RGB spec because QColor equality also compares the spec, and the expected
// colours are built from r, g, b.
QColor pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).toRgb();
}

// RGB32 has no alpha, so every pixel is opaque unless a control drops it.
QImage solid(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A glyph in one colour but for its bottom-left pixel, which names the
// colour to leave out.
QImage glyphOf(const QColor& colour)
{
    QImage image = solid(QSize(16, 16), colour);
    // Row 15 is the last row of the 16 x 16 image, so this is the bottom-left pixel.
    image.setPixelColor(0, 15, kKey);
    return image;
}

// The bounding box of the pixels in the given colour.
QRect extentOf(const QImage& image, const QColor& colour)
{
    // Starts as a null rect; uniting a null rect with a pixel gives that pixel, so the result
    // stays empty only when no pixel matches. For example, a red diagonal from 4,4 to 11,11 gives
    // QRect(4, 4, 8, 8).
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (pixel(image, x, y) == colour) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The darkest grey level within rect (255 when it is empty).
int darkest(const QImage& image, const QRect& rect)
{
    // The loops are inclusive of right() and bottom(); a rect of width 0 has right() one less than
    // left(), so nothing is read and 255 is returned.
    int level = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            level = std::min(level, qGray(image.pixel(x, y)));
        }
    }
    return level;
}

// Counts the mouse presses and moves that reach it.
class PressCounter final : public QWidget
{
public:
    // Parent of the control under test, with tracking on. Qt passes a mouse event the control
    // ignores on to its parent, so a count of 0 shows the control took the event.
    int presses = 0;
    int moves = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};
} // namespace

// QTest runs the private slots in order, calling init before each test function and each data row.
class TestWidgets final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void flatButtonStates_data();
    void flatButtonStates();
    void flatButtonDisabled();
    void flatButtonGlyphKeyColour();
    void flatButtonGlyphPlacement_data();
    void flatButtonGlyphPlacement();

    void imageTransparent();
    void imageScaling_data();
    void imageScaling();
    void imageMouse_data();
    void imageMouse();

    void labelSwallowsMouse();
    void labelAutoSizeAndBackground();
    void panelMouseMovedOnlyOverItself();
    void panelEdges();

    void shapePixels_data();
    void shapePixels();
    void roundRectCorners();

    void comboItemIndex_data();
    void comboItemIndex();
    void comboUserPick();
    void comboListBelowTheField();
    void comboListChoice_data();
    void comboListChoice();

    void checkBoxToggleAndTick();
    void editStaysFlat();
};

void TestWidgets::initTestCase()
{
    // The face and size the program uses.
    QFont font(QStringLiteral("Liberation Sans"));
    // A pixel size rather than a point size, so the font metrics behind the size and caption
    // checks do not depend on the screen's resolution.
    font.setPixelSize(11);
    QApplication::setFont(font);
}

// Runs before every row of every test function, so no row starts with the pointer left over a
// control from the one before.
void TestWidgets::init()
{
    // Park the pointer off every window, so that a new window does not open
    // under it with a control already hovered. Two moves: the cursor ignores
    // a move to where it already is.
    QCursor::setPos(-1000, -1000);
    QCursor::setPos(-1001, -1001);
    // Delivers the move events now, before the test creates its windows.
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- TFlatButton

void TestWidgets::flatButtonStates_data()
{
    // For each state: the expected face colour and the colours of the top/left and bottom/right
    // edges.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("bottomRight");

    const QColor border(160, 150, 131);
    // Highlight and shadow are the colours the test sets on the button, so it can tell which edge
    // each one is drawn on.
    const QColor high(255, 0, 0);
    const QColor shadow(0, 0, 255);
    QTest::newRow("normal") << "normal" << QColor(Qt::white) << border << border;
    QTest::newRow("hovered") << "hovered" << QColor(235, 234, 225) << high << shadow;
    // Pressed swaps the edges: the shadow goes top/left and the highlight bottom/right.
    QTest::newRow("pressed") << "pressed" << QColor(217, 214, 197) << shadow << high;
    // Pressed and then moved off while the button is still held: the button looks normal again.
    QTest::newRow("pressed then left") << "left" << QColor(Qt::white) << border << border;
}

void TestWidgets::flatButtonStates()
{
    QFETCH(QString, state);
    QFETCH(QColor, face);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);

    Host host;
    TFlatButton button(&host.panel);
    button.setGeometry(10, 10, 40, 30);
    button.setColorHighLight(QColor(255, 0, 0));
    button.setColorShadow(QColor(0, 0, 255));
    button.show();
    QVERIFY(host.exposed());

    // Start outside the button (it spans 10..49 by 10..39), so the next move is an entry into it.
    QTest::mouseMove(host.window(), QPoint(100, 50));
    if (state != "normal") {
        QTest::mouseMove(host.window(), Host::at(&button, QPoint(20, 15)));
    }
    if (state == "pressed" || state == "left") {
        QTest::mousePress(host.window(), Qt::LeftButton, {}, Host::at(&button, QPoint(20, 15)));
    }
    if (state == "left") {
        QTest::mouseMove(host.window(), QPoint(100, 50));
    }

    // With the button at 10,10 and 40 x 30, x 10 and 49 are its left and right edges and y 10 and
    // 39 its top and bottom; 30,25 is on the face.
    const QImage image = host.shot();
    QCOMPARE(pixel(image, 30, 25), face);
    QCOMPARE(pixel(image, 10, 20), topLeft);
    QCOMPARE(pixel(image, 30, 10), topLeft);
    QCOMPARE(pixel(image, 49, 20), bottomRight);
    QCOMPARE(pixel(image, 30, 39), bottomRight);

    if (state == "pressed" || state == "left") {
        // Released only after the shot, since the release would end the pressed look being
        // checked.
        QTest::mouseRelease(host.window(), Qt::LeftButton, {}, Host::at(&button, QPoint(20, 15)));
    }
}

void TestWidgets::flatButtonDisabled()
{
    Host host;
    TFlatButton button(&host.panel);
    button.setGeometry(10, 10, 60, 24);
    // Glyph on the left, so the caption lies to the right of it and the caption rect below can
    // start just past the glyph.
    button.setLayout(TGlyphLayout::Left);
    button.setGlyph(glyphOf(QColor(200, 30, 30)));
    button.setText(QStringLiteral("Go"));
    button.show();
    QVERIFY(host.exposed());

    const QImage enabled = button.grab().toImage();
    button.setEnabled(false);
    // With the pointer now over the disabled button, the pixel at 1,1 shows whether it draws a
    // hover face.
    QTest::mouseMove(host.window(), Host::at(&button, QPoint(30, 12)));
    const QImage disabled = button.grab().toImage();

    QVERIFY(!extentOf(enabled, QColor(200, 30, 30)).isEmpty());
    QVERIFY(extentOf(disabled, QColor(200, 30, 30)).isEmpty());
    // The glyph becomes a light grey; the face shows no hover.
    const QRect glyph = extentOf(enabled, QColor(200, 30, 30));
    // Samples the middle of where the enabled glyph was drawn.
    const QColor greyed = pixel(disabled, glyph.center().x(), glyph.center().y());
    QCOMPARE(greyed.red(), greyed.green());
    QCOMPARE(greyed.green(), greyed.blue());
    QVERIFY(greyed.red() > 128);
    // White is the normal face in flatButtonStates_data; a hovered face would be 235,234,225.
    QCOMPARE(pixel(disabled, 1, 1), QColor(Qt::white));
    // The caption goes from black to grey.
    const QRect caption(glyph.right() + 1, 1, button.width() - glyph.right() - 2, button.height() - 2);
    // Black text reads below 60, and greyed text between 120 and 200, so the test sees a change
    // and not a caption that has gone.
    QVERIFY(darkest(enabled, caption) < 60);
    QVERIFY(darkest(disabled, caption) >= 120);
    QVERIFY(darkest(disabled, caption) < 200);
}

void TestWidgets::flatButtonGlyphKeyColour()
{
    Host host;
    TFlatButton button(&host.panel);
    // A 24 x 24 button around a 16 x 16 glyph that is all key colour except for a red diagonal.
    button.setGeometry(0, 0, 24, 24);
    button.setColor(QColor(10, 20, 30));
    QImage glyph = solid(QSize(16, 16), kKey);
    for (int i = 4; i < 12; ++i) {
        glyph.setPixelColor(i, i, Qt::red);
    }
    button.setGlyph(glyph);
    button.show();
    QVERIFY(host.exposed());

    const QImage image = button.grab().toImage();
    // No key-coloured pixel survives anywhere, including the bottom-left one that names the
    // colour.
    QVERIFY(extentOf(image, kKey).isEmpty());
    // Eight diagonal pixels from 4,4 to 11,11 give an 8 x 8 box wherever the glyph is placed.
    QCOMPARE(extentOf(image, Qt::red).size(), QSize(8, 8));
    // The face colour spans the whole inside of the one-pixel border, 1..22 each way, so it also
    // shows where the key pixels were dropped.
    QCOMPARE(extentOf(image, QColor(10, 20, 30)), QRect(1, 1, 22, 22));
}

void TestWidgets::flatButtonGlyphPlacement_data()
{
    // A margin of -1 centres the glyph; otherwise the margin is its distance from the edge it is
    // laid out against.
    QTest::addColumn<TGlyphLayout>("layout");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<QPoint>("glyphAt");

    // A 16 x 16 glyph; a caption pushes it aside by its width plus the spacing of 4.
    QTest::newRow("centred, no caption") << TGlyphLayout::Left << -1 << "" << QSize(21, 21) << QPoint(3, 3);
    // The margin moves only the axis of the layout: x is 2, and y stays centred at 3.
    QTest::newRow("margin 2") << TGlyphLayout::Left << 2 << "" << QSize(21, 21) << QPoint(2, 3);
    QTest::newRow("top, centred") << TGlyphLayout::Top << -1 << "" << QSize(21, 21) << QPoint(3, 3);
    QTest::newRow("top, margin 1") << TGlyphLayout::Top << 1 << "" << QSize(21, 21) << QPoint(3, 1);
    // Margin 10 puts the glyph at x 10; vertically it is centred in 24 rows, (24 - 16) / 2 = 4.
    QTest::newRow("left of caption, margin 10")
        << TGlyphLayout::Left << 10 << "Compare" << QSize(108, 24) << QPoint(10, 4);
    // With a right layout the margin counts from the right edge: 47 - 3 - 16 = 28.
    QTest::newRow("right, margin 3") << TGlyphLayout::Right << 3 << "->" << QSize(47, 21) << QPoint(28, 3);
}

void TestWidgets::flatButtonGlyphPlacement()
{
    QFETCH(TGlyphLayout, layout);
    QFETCH(int, margin);
    QFETCH(QString, caption);
    QFETCH(QSize, buttonSize);
    QFETCH(QPoint, glyphAt);

    // Wide enough for the 108-pixel caption button.
    Host host(QSize(160, 60));
    TFlatButton button(&host.panel);
    button.resize(buttonSize);
    button.setGlyph(glyphOf(QColor(0, 0, 200)));
    button.setLayout(layout);
    // Set even when it is -1, so the centred rows also pass through setMargin.
    button.setMargin(margin);
    button.setText(caption);
    button.show();
    QVERIFY(host.exposed());

    const QImage image = button.grab().toImage();
    // The whole 16 x 16 glyph must be blue: its bottom-left key pixel is dropped, but the rest of
    // column 0 and row 15 keeps the box that size.
    QCOMPARE(extentOf(image, QColor(0, 0, 200)), QRect(glyphAt, QSize(16, 16)));
    if (!caption.isEmpty()) {
        // The caption lies on the far side of the glyph, at least the spacing away.
        const QRect inner = image.rect().adjusted(1, 1, -1, -1);
        const QRect beforeGlyph(inner.left(), inner.top(), glyphAt.x() - 4 - inner.left(), inner.height());
        // Starts 4 past the glyph's right edge and ends at inner.right(). For the margin-10 row,
        // inner runs 1..106, so afterGlyph is 30..106 and beforeGlyph is 1..5. For the right row,
        // afterGlyph is empty and darkest returns 255.
        const QRect afterGlyph(glyphAt.x() + 16 + 4, inner.top(), inner.right() - glyphAt.x() - 19, inner.height());
        const bool left = layout == TGlyphLayout::Left;
        QVERIFY(darkest(image, left ? afterGlyph : beforeGlyph) < 60);
        // The other side must stay pure white face, so neither the caption nor a border may reach
        // it.
        QCOMPARE(darkest(image, left ? beforeGlyph : afterGlyph), 255);
    }
}

// -------------------------------------------------------------------- TImage

void TestWidgets::imageTransparent()
{
    Host host;
    // All key colour but for a red centre pixel and a blue top-left one.
    QImage picture = solid(QSize(10, 10), kKey);
    picture.setPixelColor(5, 5, Qt::red);
    picture.setPixelColor(0, 0, Qt::blue);

    TImage image(&host.panel);
    image.move(20, 10);
    // Auto size makes the widget take the picture's size as soon as the picture is set, before the
    // widget is shown.
    image.setAutoSize(true);
    image.setPicture(picture);
    image.show();
    QCOMPARE(image.size(), QSize(10, 10));
    QVERIFY(host.exposed());

    QImage shot = host.shot();
    // Not yet transparent: the key colour is drawn as it is, here at the picture's bottom-right
    // pixel.
    QCOMPARE(pixel(shot, 20 + 9, 10 + 9), kKey);

    // Once transparent, key-coloured pixels show the host through, and other colours are kept.
    image.setTransparent(true);
    shot = host.shot();
    QCOMPARE(pixel(shot, 20 + 9, 10 + 9), kHost);
    QCOMPARE(pixel(shot, 20 + 1, 10 + 1), kHost);
    QCOMPARE(pixel(shot, 20 + 5, 10 + 5), QColor(Qt::red));
    QCOMPARE(pixel(shot, 20, 10), QColor(Qt::blue));
}

void TestWidgets::imageScaling_data()
{
    // covered is the box of pixels the picture paints, at the widget's top-left.
    QTest::addColumn<bool>("proportional");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<QRect>("covered");

    QTest::newRow("24 shrunk into 17") << true << QSize(24, 24) << QSize(17, 17) << QRect(0, 0, 17, 17);
    // Halving 40 x 20 to fit the width gives 20 x 10, drawn at the top rather than centred.
    QTest::newRow("wide keeps its proportions") << true << QSize(40, 20) << QSize(20, 20) << QRect(0, 0, 20, 10);
    QTest::newRow("smaller is not enlarged") << true << QSize(10, 10) << QSize(17, 17) << QRect(0, 0, 10, 10);
    // Without proportional stretching the picture is drawn at its own size and cut to the widget.
    QTest::newRow("natural size is clipped") << false << QSize(924, 24) << QSize(97, 24) << QRect(0, 0, 97, 24);
}

void TestWidgets::imageScaling()
{
    QFETCH(bool, proportional);
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, widgetSize);
    QFETCH(QRect, covered);

    // Blue with a red square in the bottom-right quarter: that square is seen
    // only when the picture is scaled.
    QImage picture = solid(pictureSize, Qt::blue);
    // The last quarter each way: for 24 x 24 that is 18..23; for 40 x 20 it is x 30..39, y 15..19.
    const QRect quarter(pictureSize.width() * 3 / 4, pictureSize.height() * 3 / 4, pictureSize.width() / 4,
                        pictureSize.height() / 4);
    for (int y = quarter.top(); y <= quarter.bottom(); ++y) {
        for (int x = quarter.left(); x <= quarter.right(); ++x) {
            picture.setPixelColor(x, y, Qt::red);
        }
    }

    Host host(QSize(200, 60));
    TImage image(&host.panel);
    image.setGeometry(QRect(QPoint(0, 0), widgetSize));
    image.setStretchProportional(proportional);
    image.setPicture(picture);
    image.show();
    QVERIFY(host.exposed());

    // Only the widget's area, so the host around it is not counted.
    const QImage shot = host.shot().copy(QRect(QPoint(0, 0), widgetSize));
    // Blue and red both differ from the host colour, so this box is exactly what the picture
    // covered.
    QRect drawn;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (pixel(shot, x, y) != kHost) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    QCOMPARE(drawn, covered);
    // Scaled only when the picture is wider than the widget and the stretch is proportional.
    const bool scaled = pictureSize.width() > widgetSize.width() && proportional;
    const QColor corner = pixel(shot, covered.right() - 1, covered.bottom() - 1);
    // Red is expected unless the picture is clipped: 97 of 924 columns show only the left part,
    // and red starts at column 693, so the sample at 95,22 is blue.
    QCOMPARE(corner.red() > 200, scaled || pictureSize.width() <= widgetSize.width());
}

void TestWidgets::imageMouse_data()
{
    // A click is a left press and a left release both inside the image; any press is still
    // reported as mouseDown.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left inside") << Qt::LeftButton << QPoint(5, 5) << 1;
    // 40,5 is outside the 21-pixel-wide image.
    QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(40, 5) << 0;
    QTest::newRow("right inside") << Qt::RightButton << QPoint(5, 5) << 0;
    QTest::newRow("middle inside") << Qt::MiddleButton << QPoint(5, 5) << 0;
}

void TestWidgets::imageMouse()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    Host host;
    PressCounter behind;
    behind.setParent(&host.panel);
    behind.setGeometry(0, 0, 120, 60);
    // Tracking lets moves with no button held reach this widget whenever the image ignores them.
    behind.setMouseTracking(true);
    TImage image(&behind);
    image.setGeometry(10, 10, 21, 21);
    image.setPicture(solid(QSize(21, 21), Qt::red));
    behind.show();
    image.show();
    QVERIFY(host.exposed());

    QSignalSpy down(&image, &TImage::mouseDown);
    QSignalSpy clicked(&image, &TImage::clicked);
    QSignalSpy moved(&image, &TImage::mouseMoved);

    QTest::mouseMove(host.window(), Host::at(&image, QPoint(3, 3)));
    QTest::mouseMove(host.window(), Host::at(&image, QPoint(6, 4)));
    // Each move without a button is signalled, one signal per move.
    QCOMPARE(moved.count(), 2);
    QTest::mousePress(host.window(), button, {}, Host::at(&image, QPoint(5, 5)));
    QTest::mouseRelease(host.window(), button, {}, Host::at(&image, releaseAt));

    QCOMPARE(down.count(), 1);
    // mouseDown's first argument is the pressed button.
    QCOMPARE(down.at(0).at(0).value<Qt::MouseButton>(), button);
    QCOMPARE(clicked.count(), clicks);
    // The image takes presses and moves itself; none reach the widget behind.
    QCOMPARE(behind.presses, 0);
    QCOMPARE(behind.moves, 0);
}

// ------------------------------------------------------------ TLabel, TPanel

void TestWidgets::labelSwallowsMouse()
{
    Host host;
    PressCounter behind;
    behind.setParent(&host.panel);
    behind.setGeometry(0, 0, 120, 60);
    behind.setMouseTracking(true);
    TLabel label(&behind);
    label.setGeometry(10, 10, 60, 13);
    label.setCaption(QStringLiteral("Title"));
    behind.show();
    label.show();
    QVERIFY(host.exposed());

    QSignalSpy down(&label, &TLabel::mouseDown);
    QSignalSpy clicked(&label, &TLabel::clicked);

    // The label spans 10..69 by 10..22, so 4,4 lies inside it.
    QTest::mouseMove(host.window(), Host::at(&label, QPoint(4, 4)));
    QTest::mouseClick(host.window(), Qt::LeftButton, {}, Host::at(&label, QPoint(4, 4)));
    QTest::mouseClick(host.window(), Qt::RightButton, {}, Host::at(&label, QPoint(4, 4)));
    QCOMPARE(behind.presses, 0);
    QCOMPARE(behind.moves, 0);
    // Both presses are signalled, but only the left click counts as clicked.
    QCOMPARE(down.count(), 2);
    QCOMPARE(down.at(1).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(clicked.count(), 1);

    // Beside the label the press does reach the widget behind it.
    QTest::mouseClick(host.window(), Qt::LeftButton, {}, QPoint(100, 50));
    QCOMPARE(behind.presses, 1);
}

void TestWidgets::labelAutoSizeAndBackground()
{
    Host host(QSize(200, 60));
    TPanel panel(&host.panel);
    panel.setBevelOuter(TBevelCut::None);
    panel.setColor(QColor(192, 220, 192));
    // A panel of its own colour, so opaque labels can be seen to fill with it.
    panel.setGeometry(0, 0, 200, 60);

    TLabel sized(&panel);
    sized.move(10, 5);
    sized.setAutoSize(true);
    sized.setCaption(QStringLiteral("Language"));
    // Built from the label's font, which is the 11-pixel application font set in initTestCase.
    const QFontMetrics fm(sized.font());
    QCOMPARE(sized.size(), QSize(fm.horizontalAdvance(QStringLiteral("Language")), fm.height()));
    // Growing keeps the top-left corner where it was.
    QCOMPARE(sized.pos(), QPoint(10, 5));
    // A new caption on an auto-sized label resizes it again.
    sized.setCaption(QStringLiteral("Sprache und mehr"));
    QCOMPARE(sized.width(), fm.horizontalAdvance(QStringLiteral("Sprache und mehr")));
    QCOMPARE(sized.caption(), QStringLiteral("Sprache und mehr"));

    TLabel fixed(&panel);
    fixed.setGeometry(10, 25, 150, 13);
    fixed.setCaption(QStringLiteral("-"));
    // Without auto size the set size is kept, even for a one-character caption.
    QCOMPARE(fixed.size(), QSize(150, 13));

    // Labels over a red shape: an opaque one hides it with the panel's colour
    // (or its own), a transparent one lets it show.
    TShape under(&panel);
    // Spans rows 40..59, under the three labels at y 45.
    under.setGeometry(0, 40, 200, 20);
    under.setPenStyle(TPenStyle::Clear);
    under.setBrushColor(Qt::red);
    // The labels are created after the shape, so they stack above it; none has a caption, so the
    // sampled pixels are pure background.
    TLabel opaque(&panel);
    opaque.setGeometry(10, 45, 50, 13);
    TLabel coloured(&panel);
    coloured.setGeometry(70, 45, 50, 13);
    coloured.setColor(QColor(128, 0, 0));
    TLabel transparent(&panel);
    transparent.setGeometry(130, 45, 50, 13);
    transparent.setTransparent(true);
    panel.show();
    QVERIFY(host.exposed());

    const QImage shot = host.shot();
    // 55,50 lies in the opaque label (10..59), 115,50 in the coloured one (70..119) and 175,50 in
    // the transparent one (130..179).
    QCOMPARE(pixel(shot, 55, 50), QColor(192, 220, 192));
    QCOMPARE(pixel(shot, 115, 50), QColor(128, 0, 0));
    QCOMPARE(pixel(shot, 175, 50), QColor(Qt::red));
}

void TestWidgets::panelMouseMovedOnlyOverItself()
{
    Host host(QSize(200, 100));
    TPanel panel(&host.panel);
    panel.setGeometry(0, 0, 200, 100);
    TLabel label(&panel);
    label.setGeometry(20, 20, 60, 13);
    label.setTransparent(true);
    TFlatButton button(&panel);
    button.setGeometry(100, 20, 40, 20);
    panel.show();
    label.show();
    button.show();
    QVERIFY(host.exposed());

    QSignalSpy moved(&panel, &TPanel::mouseMoved);
    // Two moves over the label (20..79 by 20..32), then one over the button (100..139 by 20..39).
    QTest::mouseMove(host.window(), QPoint(30, 25));
    QTest::mouseMove(host.window(), QPoint(35, 26));
    QTest::mouseMove(host.window(), QPoint(110, 30));
    // Neither control passes its moves to the panel, and that includes the transparent label.
    QCOMPARE(moved.count(), 0);
    // Over bare panel the move is signalled once.
    QTest::mouseMove(host.window(), QPoint(10, 80));
    QCOMPARE(moved.count(), 1);
}

void TestWidgets::panelEdges()
{
    Host host(QSize(60, 40));
    TPanel panel(&host.panel);
    panel.setGeometry(0, 0, 60, 40);
    panel.setColor(QColor(192, 220, 192));
    // A single border plus a raised outer and a lowered inner bevel.
    panel.setBorderSingle(true);
    panel.setBevelOuter(TBevelCut::Raised);
    panel.setBevelInner(TBevelCut::Lowered);
    panel.show();
    QVERIFY(host.exposed());
    QCOMPARE(panel.clientRect(), QRect(2, 2, 56, 36));

    const QImage shot = host.shot();
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    const QColor dark(64, 64, 64);
    // Client edge, then the raised bevel, then the lowered one, then the face.
    const QList<QColor> topDown{grey, dark, white, grey, QColor(192, 220, 192)};
    const QList<QColor> bottomUp{white, QColor(212, 208, 200), grey, white, QColor(192, 220, 192)};
    // For i = 1: 30,1 and 1,20 must be dark, and 30,38 and 58,20 must be 212,208,200.
    for (int i = 0; i < topDown.size(); ++i) {
        QCOMPARE(pixel(shot, 30, i), topDown.at(i));
        QCOMPARE(pixel(shot, i, 20), topDown.at(i));
        QCOMPARE(pixel(shot, 30, 39 - i), bottomUp.at(i));
        QCOMPARE(pixel(shot, 59 - i, 20), bottomUp.at(i));
    }
}

// -------------------------------------------------------------------- TShape

void TestWidgets::shapePixels_data()
{
    // The shape is placed at 2,2 in a 20 x 20 host.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<TPenStyle>("pen");
    QTest::addColumn<bool>("brushClear");
    QTest::addColumn<QString>("expected"); // one character per pixel, rows split by '|'

    // P pen, B brush, . host colour
    QTest::newRow("solid, filled") << QSize(5, 4) << TPenStyle::Solid << false << "PPPPP|PBBBP|PBBBP|PPPPP";
    // With the brush clear the inside shows the host.
    QTest::newRow("solid, no fill") << QSize(4, 3) << TPenStyle::Solid << true << "PPPP|P..P|PPPP";
    QTest::newRow("one pixel high is a line") << QSize(6, 1) << TPenStyle::Solid << true << "PPPPPP";
    QTest::newRow("dotted line") << QSize(7, 1) << TPenStyle::Dot << true << "P.P.P.P";
    // The dot pattern runs on around the frame, not restarting on each side.
    QTest::newRow("dotted frame") << QSize(4, 3) << TPenStyle::Dot << true << "P.P.|...P|P.P.";
    QTest::newRow("dotted, gaps filled") << QSize(5, 1) << TPenStyle::Dot << false << "PBPBP";
    // With no pen the brush fills one pixel short of the right and bottom edges: 5 x 3 gives a 4 x
    // 2 fill.
    QTest::newRow("no pen fills one short") << QSize(5, 3) << TPenStyle::Clear << false << "BBBB.|BBBB.|.....";
}

void TestWidgets::shapePixels()
{
    QFETCH(QSize, size);
    QFETCH(TPenStyle, pen);
    QFETCH(bool, brushClear);
    QFETCH(QString, expected);

    const QColor penColour(128, 128, 128);
    // Both differ from the host colour, so each character maps to one colour.
    const QColor brushColour(255, 255, 0);
    Host host(QSize(20, 20));
    TShape shape(&host.panel);
    shape.setGeometry(QRect(QPoint(2, 2), size));
    shape.setPenColor(penColour);
    shape.setPenStyle(pen);
    shape.setBrushColor(brushColour);
    shape.setBrushClear(brushClear);
    shape.show();
    QVERIFY(host.exposed());

    const QImage shot = host.shot();
    const QStringList rows = expected.split('|');
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows.at(y).size(); ++x) {
            const QChar c = rows.at(y).at(x);
            // Any character other than P or B means the host colour.
            const QColor want = c == 'P' ? penColour : c == 'B' ? brushColour : kHost;
            // Stops at the first wrong pixel and reports its place in the shape and both colours.
            if (pixel(shot, 2 + x, 2 + y) != want) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(pixel(shot, 2 + x, 2 + y).name(), want.name())));
            }
        }
    }
    // Nothing outside the shape's box.
    QCOMPARE(pixel(shot, 2 + size.width(), 2), kHost);
    QCOMPARE(pixel(shot, 2, 2 + size.height()), kHost);
}

void TestWidgets::roundRectCorners()
{
    const QColor penColour(160, 150, 131);
    Host host(QSize(220, 60));
    TShape shape(&host.panel);
    // An odd size each way, so 100 and 23 are the midpoints of the sides.
    shape.setGeometry(0, 0, 201, 47);
    shape.setShapeType(TShapeType::RoundRect);
    shape.setPenColor(penColour);
    shape.setBrushClear(true);
    shape.show();
    QVERIFY(host.exposed());

    const QImage shot = host.shot();
    QCOMPARE(pixel(shot, 100, 0), penColour);
    QCOMPARE(pixel(shot, 100, 46), penColour);
    QCOMPARE(pixel(shot, 0, 23), penColour);
    QCOMPARE(pixel(shot, 200, 23), penColour);
    // The brush is clear, so the middle shows the host.
    QCOMPARE(pixel(shot, 100, 23), kHost);
    // The corners are cut off: the corner pixels stay clear.
    QCOMPARE(pixel(shot, 0, 0), kHost);
    QCOMPARE(pixel(shot, 200, 46), kHost);
    QCOMPARE(pixel(shot, 1, 1), kHost);
}

// ------------------------------------------------------------- TFlatComboBox

void TestWidgets::comboItemIndex_data()
{
    // index is what is set; expected is the itemIndex that results.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("text");

    QTest::newRow("second") << 1 << 1 << "Deutsch";
    // There are two items, so only 0 and 1 are valid; 2, 7, -1 and -5 all clear the choice to -1
    // with empty text.
    QTest::newRow("past the end") << 7 << -1 << "";
    QTest::newRow("just past the end") << 2 << -1 << "";
    QTest::newRow("minus one") << -1 << -1 << "";
    QTest::newRow("negative") << -5 << -1 << "";
}

void TestWidgets::comboItemIndex()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    QFETCH(QString, text);

    // Never shown; index handling needs no window.
    TFlatComboBox combo;
    combo.addItems({QStringLiteral("English"), QStringLiteral("Deutsch")});
    // Start at 0, so a cleared choice shows as a change.
    combo.setItemIndex(0);
    // The spy starts after the first choice is set.
    QSignalSpy picked(&combo, &TFlatComboBox::itemClicked);

    combo.setItemIndex(index);
    QCOMPARE(combo.itemIndex(), expected);
    QCOMPARE(combo.currentText(), text);
    // Setting the index in code is never reported as a pick.
    QCOMPARE(picked.count(), 0);
}

void TestWidgets::comboUserPick()
{
    Host host(QSize(100, 40));
    TFlatComboBox combo(&host.panel);
    combo.setGeometry(10, 10, 66, 21);
    combo.addItems({QStringLiteral("English"), QStringLiteral("Deutsch")});
    combo.setItemIndex(0);
    combo.show();
    QVERIFY(host.exposed());
    QSignalSpy picked(&combo, &TFlatComboBox::itemClicked);

    QVERIFY(combo.focusPolicy() & Qt::TabFocus);
    combo.setFocus();
    // Down moves to the next item, and this counts as a user pick, reported once.
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.itemIndex(), 1);
    QCOMPARE(picked.count(), 1);

    // The arrow sits on its face colour at the right end, inside the border.
    combo.clearFocus();
    const QImage image = combo.grab().toImage();
    // 0,10 is the left border, 5,3 the white field, and 63,3 the arrow's face near the right end
    // of the 66-pixel box.
    QCOMPARE(pixel(image, 0, 10), QColor(160, 150, 131));
    QCOMPARE(pixel(image, 5, 3), QColor(Qt::white));
    QCOMPARE(pixel(image, 63, 3), QColor(217, 214, 197));
    // Somewhere in the 16 x 19 area inside the border at the right end, some pixels are black.
    QVERIFY(!extentOf(image.copy(49, 1, 16, 19), Qt::black).isEmpty());
}

// The language box as the form makes it, in a host, its list opened by a
// click on the field.
struct ComboHost
{
    // Declared before combo, so it is built first and destroyed last; the combo leaves its parent
    // before the panel is destroyed, and so the panel never deletes a member.
    Host host{QSize(120, 50)};
    TFlatComboBox combo{&host.panel};
    // Null until open() finds it.
    QListView* list = nullptr;

    ComboHost()
    {
        combo.setGeometry(10, 10, 66, 21);
        combo.addItems({QStringLiteral("English"), QStringLiteral("Deutsch")});
        combo.setItemIndex(0);
        combo.setColor(Qt::white);
        combo.setFontColor(QColor(58, 110, 165));
        // Row height 13 is what the popup geometry checks are built on.
        combo.setItemHeight(13);
        combo.show();
    }

    bool open()
    {
        // Clicks the text part of the field, not the arrow.
        QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(20, 10));
        // Found among the combo's children; null if no list exists, so open() fails.
        list = combo.findChild<QListView*>();
        return list && QTest::qWaitForWindowExposed(list->window());
    }
    // In the list viewport's coordinates.
    QRect row(int index) const { return list->visualRect(list->model()->index(index, 0)); }
};

void TestWidgets::comboListBelowTheField()
{
    ComboHost c;
    QVERIFY(c.host.exposed());
    QVERIFY(c.open());

    QWidget* popup = c.list->window();
    // Straight under the 21-pixel-high field, as wide as it, two 13-pixel rows plus 2 for the
    // frame: 28 rows in all.
    QCOMPARE(popup->geometry(), QRect(c.combo.mapToGlobal(QPoint(0, 21)), QSize(66, 2 * 13 + 2)));
    // 64 wide: the 66-pixel popup less one frame pixel each side.
    QCOMPARE(c.row(0), QRect(0, 0, 64, 13));
    QCOMPARE(c.row(1), QRect(0, 13, 64, 13));

    // A black frame; the field's item lit, the other row white with the
    // field's text colour.
    const QImage shot = popup->grab().toImage();
    QCOMPARE(pixel(shot, 0, 0), QColor(Qt::black));
    // 65,27 is the bottom-right corner of the 66 x 28 popup.
    QCOMPARE(pixel(shot, 65, 27), QColor(Qt::black));
    // The middle of row 0, one frame pixel down plus 6.
    QCOMPARE(pixel(shot, 1, 1 + 6), c.list->palette().color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(pixel(shot, 1, 1 + 13 + 6), QColor(Qt::white));
    // The text is smoothed: its darkest pixel is near the field's text colour.
    QColor darkest(Qt::white);
    // The inside of row 1: y 14..26 and x 1..64.
    for (int y = 14; y < 27; ++y) {
        for (int x = 1; x < 65; ++x) {
            if (pixel(shot, x, y).lightness() < darkest.lightness())
                darkest = pixel(shot, x, y);
        }
    }
    // Smoothing lets each channel differ by up to 12.
    const auto near = [](int a, int b) { return qAbs(a - b) <= 12; };
    QVERIFY2(near(darkest.red(), 58) && near(darkest.green(), 110) && near(darkest.blue(), 165),
             qPrintable(darkest.name()));
}

void TestWidgets::comboListChoice_data()
{
    // "verb:argument": click takes a row, key a comma-separated list of key names, and outside an
    // x in the host window.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("picks");

    QTest::newRow("click on the second row") << "click:1" << 1 << 1;
    // Clicking the row already chosen still counts as a pick.
    QTest::newRow("click on the chosen row") << "click:0" << 0 << 1;
    QTest::newRow("Escape") << "key:Escape" << 0 << 0;
    QTest::newRow("Down then Enter") << "key:Down,Return" << 1 << 1;
    // Down stops at the last item, so extra presses leave index 1.
    QTest::newRow("Down past the end then Enter") << "key:Down,Down,Down,Return" << 1 << 1;
    // Escape drops the moved highlight, and the choice stays 0.
    QTest::newRow("Down then Escape") << "key:Down,Escape" << 0 << 0;
    QTest::newRow("click beside the list") << "outside:110" << 0 << 0;
    // x 20 lies on the field itself (10..75); x 110 is right of both the field and the list.
    QTest::newRow("click on the field") << "outside:20" << 0 << 0;
}

void TestWidgets::comboListChoice()
{
    QFETCH(QString, action);
    QFETCH(int, index);
    QFETCH(int, picks);

    ComboHost c;
    QVERIFY(c.host.exposed());
    // Made before open(), so opening the list would also be counted if it signalled a pick.
    QSignalSpy picked(&c.combo, &TFlatComboBox::itemClicked);
    QVERIFY(c.open());
    QWidget* popup = c.list->window();

    const QString verb = action.section(QLatin1Char(':'), 0, 0);
    if (verb == QLatin1String("click")) {
        const QPoint at = c.row(action.section(QLatin1Char(':'), 1).toInt()).center();
        // Moves onto the row first, as a real pointer would, and then clicks it.
        QTest::mouseMove(c.list->viewport(), at);
        QTest::mouseClick(c.list->viewport(), Qt::LeftButton, {}, at);
    } else if (verb == QLatin1String("key")) {
        const QMap<QString, Qt::Key> keys{{QStringLiteral("Down"), Qt::Key_Down},
                                          {QStringLiteral("Return"), Qt::Key_Return},
                                          {QStringLiteral("Escape"), Qt::Key_Escape}};
        // Keys go to the list itself, one click per name.
        for (const QString& key : action.section(QLatin1Char(':'), 1).split(QLatin1Char(',')))
            QTest::keyClick(c.list, keys.value(key));
    } else {
        // Through the window, as the system delivers it, so that the open list sees it.
        const int x = action.section(QLatin1Char(':'), 1).toInt();
        // y 20 is inside the field's rows 10..30.
        QTest::mouseClick(c.host.window(), Qt::LeftButton, {}, QPoint(x, 20));
    }
    // Waits, up to QTest's timeout, for the list to close.
    QTRY_VERIFY(!popup->isVisible());
    // A press that closed the list must not open it again once it is handled.
    QCoreApplication::processEvents();
    QVERIFY(!popup->isVisible());
    QCOMPARE(c.combo.itemIndex(), index);
    QCOMPARE(picked.count(), picks);
}

// ------------------------------------------------------- check box and edit

void TestWidgets::checkBoxToggleAndTick()
{
    Host host(QSize(100, 40));
    TFlatCheckBox box(&host.panel);
    box.setGeometry(10, 10, 77, 17);
    box.setText(QStringLiteral("StayOnTop"));
    box.setChecked(true);
    box.show();
    QVERIFY(host.exposed());
    QVERIFY(box.focusPolicy() & Qt::TabFocus);

    // The inside of the box, without its one-pixel border; the tick is looked for there.
    const QRect inner = box.boxRect().adjusted(1, 1, -1, -1);
    // Grabs afresh each call, so it shows the box's current state.
    auto tickPixels = [&] { return extentOf(box.grab().toImage().copy(inner), Qt::black); };
    QVERIFY(!tickPixels().isEmpty());
    // The box's top-left pixel has the border colour.
    QCOMPARE(pixel(box.grab().toImage(), box.boxRect().left(), box.boxRect().top()), QColor(160, 150, 131));

    QSignalSpy toggled(&box, &QAbstractButton::toggled);
    // A click on the box unchecks it and removes the tick.
    QTest::mouseClick(host.window(), Qt::LeftButton, {}, Host::at(&box, box.boxRect().center()));
    QVERIFY(!box.isChecked());
    QVERIFY(tickPixels().isEmpty());
    // A click at 40,8, over the caption, also toggles it.
    QTest::mouseClick(host.window(), Qt::LeftButton, {}, Host::at(&box, QPoint(40, 8)));
    QVERIFY(box.isChecked());
    QCOMPARE(toggled.count(), 2);
}

void TestWidgets::editStaysFlat()
{
    Host host(QSize(220, 40));
    TFlatEdit edit(&host.panel);
    // 201 x 19, so 200,18 is the bottom-right corner.
    edit.setGeometry(10, 10, 201, 19);
    edit.setReadOnly(true);
    edit.setMaxLength(32);
    edit.show();
    QVERIFY(host.exposed());

    const QImage unfocused = edit.grab().toImage();
    edit.setFocus();
    // Focus can arrive only after the window is activated, so the check waits for it.
    QTRY_VERIFY(edit.hasFocus());
    const QImage focused = edit.grab().toImage();
    // The same border and white inside with and without focus: focus changes nothing.
    for (const QImage& image : {unfocused, focused}) {
        QCOMPARE(pixel(image, 0, 0), QColor(160, 150, 131));
        QCOMPARE(pixel(image, 200, 18), QColor(160, 150, 131));
        QCOMPARE(pixel(image, 1, 1), QColor(Qt::white));
        QCOMPARE(pixel(image, 199, 17), QColor(Qt::white));
        // A point in the empty text area.
        QCOMPARE(pixel(image, 150, 9), QColor(Qt::white));
    }
}

// Builds main, which creates a QApplication and runs every slot of TestWidgets; the moc include is
// needed because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
