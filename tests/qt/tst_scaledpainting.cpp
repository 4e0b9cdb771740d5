// Every edge of the framed controls is drawn whole at the scale factor the
// test runs under (QT_SCALE_FACTOR, set by CTest: 1, 1.25, 1.5 and 2). At a
// fractional factor a logical pixel is not a whole number of device pixels,
// and a line drawn between two of them can be clipped away.
#include "GuiTestSupport.h"
#include "TFlatCheckBox.h"

#include <QPixmap>
#include <QScopeGuard>

#include <cmath>
#include <memory>

namespace
{
enum Side { Top, Left, Bottom, Right };

// The device pixels that the window gives a box of logical coordinates:
// each edge rounded to the nearest device pixel.
QRect deviceBox(const QRect& logical, qreal ratio)
{
    const auto at = [ratio](int v) { return qRound(v * ratio); };
    const int left = at(logical.left());
    const int top = at(logical.top());
    return QRect(left, top, at(logical.left() + logical.width()) - left, at(logical.top() + logical.height()) - top);
}

// The colours met from the outermost device pixel of a side inwards, each
// run of equal pixels once, up to the middle of the box.
QList<QColor> coloursInwards(const QImage& image, const QRect& box, Side side, int along)
{
    const bool across = side == Top || side == Bottom;
    const int depth = (across ? box.height() : box.width()) / 2;
    QList<QColor> runs;
    for (int i = 0; i < depth; ++i) {
        QPoint p;
        switch (side) {
            case Top: p = QPoint(along, box.top() + i); break;
            case Bottom: p = QPoint(along, box.bottom() - i); break;
            case Left: p = QPoint(box.left() + i, along); break;
            case Right: p = QPoint(box.right() - i, along); break;
        }
        const QColor c = image.pixelColor(p).toRgb();
        if (runs.isEmpty() || runs.last() != c)
            runs.append(c);
    }
    return runs;
}

QString names(const QList<QColor>& colours)
{
    QStringList list;
    for (const QColor& c : colours)
        list << c.name();
    return list.join(QLatin1Char(' '));
}

// Checks that each side of box shows the rings, outermost first, at every
// device pixel along it but for `spare` logical pixels at each end.
void verifyEdges(const QImage& image, const QRect& box, const QList<Side>& sides, const QList<QColor>& topLeft,
                 const QList<QColor>& bottomRight, int spare, qreal ratio)
{
    const int skip = static_cast<int>(std::ceil(spare * ratio));
    for (const Side side : sides) {
        const bool across = side == Top || side == Bottom;
        const QList<QColor>& rings = side == Top || side == Left ? topLeft : bottomRight;
        const int first = (across ? box.left() : box.top()) + skip;
        const int last = (across ? box.right() : box.bottom()) - skip;
        QVERIFY(first < last);
        for (int along = first; along <= last; ++along) {
            const QList<QColor> seen = coloursInwards(image, box, side, along).mid(0, rings.size());
            if (seen != rings) {
                QFAIL(qPrintable(QStringLiteral("side %1 at %2: %3, expected %4")
                                     .arg(int(side))
                                     .arg(along)
                                     .arg(names(seen), names(rings))));
            }
        }
    }
}

const QColor kEdge(160, 150, 131);
const QColor kOutline(42, 77, 171);
const QColor kWhite(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDark(64, 64, 64);
const QColor kLight(212, 208, 200);
const QColor kMoneyGreen(192, 220, 192);
const QList<Side> kAll{Top, Left, Bottom, Right};
} // namespace

Q_DECLARE_METATYPE(QList<Side>)

class TestScaledPainting final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void edgesDrawnWhole_data();
    void edgesDrawnWhole();

private:
    std::unique_ptr<MainWindowFixture> m_window;
};

void TestScaledPainting::initTestCase()
{
    // One window for all rows: nothing here changes its state for long.
    m_window = std::make_unique<MainWindowFixture>();
    Tfrm_MAIN* form = m_window->form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The factor took effect (the screen's size rounds it a little).
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QVERIFY(qAbs(form->devicePixelRatioF() - factor) < 0.01);
}

void TestScaledPainting::edgesDrawnWhole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("inWindow");     // grabbed with the window, else on its own
    QTest::addColumn<QList<Side>>("sides"); // in the window, some lie under other controls
    QTest::addColumn<QList<QColor>>("topLeft");
    QTest::addColumn<QList<QColor>>("bottomRight");
    QTest::addColumn<int>("spare"); // logical pixels left out at each end: corners

    struct Row
    {
        const char* control;
        QList<Side> sidesInWindow;
        QList<Side> sidesAlone;
        QList<QColor> topLeft;
        QList<QColor> bottomRight;
        int spare;
    };
    const QList<QColor> edge{kEdge, kWhite};
    // Panels: the sunken 2-pixel client edge, then the raised bevel, then the face.
    const QList<QColor> panelTopLeft{kShadow, kDark, kWhite};
    const QList<QColor> panelBottomRight{kWhite, kLight, kShadow, kWhite};
    // The processing notice adds a lowered bevel inside the raised one.
    const QList<QColor> noticeTopLeft{kShadow, kDark, kWhite, kShadow, kMoneyGreen};
    const QList<QColor> noticeBottomRight{kWhite, kLight, kShadow, kWhite, kMoneyGreen};
    const QList<Row> rows{
        {"txt_MD5", kAll, kAll, edge, edge, 2},
        {"txt_COMPAREMD5", kAll, kAll, edge, edge, 2},
        // Over the arrow button the border meets the button's face.
        {"cbo_LANG", kAll, kAll, {kEdge}, {kEdge}, 2},
        {"cmd_OPEN", kAll, kAll, {kEdge}, {kEdge}, 2},
        {"cmd_REFRESH", kAll, kAll, {kEdge}, {kEdge}, 2},
        {"cmd_SAVE", kAll, kAll, {kEdge}, {kEdge}, 2},
        {"cmd_COPY", kAll, kAll, {kEdge}, {kEdge}, 2},
        {"cmd_COMPARE", kAll, kAll, {kEdge}, {kEdge}, 2},
        {"cmd_INSERT", kAll, kAll, {kEdge}, {kEdge}, 2},
        {"cb_STAYONTOP", kAll, kAll, edge, edge, 2},
        // pan_TOP lies over the top row of pan_BOTTOM.
        {"pan_TOP", kAll, kAll, panelTopLeft, panelBottomRight, 4},
        {"pan_BOTTOM", {Left, Bottom, Right}, kAll, panelTopLeft, panelBottomRight, 4},
        {"pan_PROCESSING", kAll, kAll, noticeTopLeft, noticeBottomRight, 6},
        // The file information label interrupts the top of the rounded frame;
        // the shapes are not filled, and on their own show the window's colour.
        {"Shape1", {Left, Bottom, Right}, kAll, {kEdge}, {kEdge}, 8},
        {"Shape3", kAll, kAll, {kOutline}, {kOutline}, 2},
        // An etched line: its shadow column (the lamp lies over Bevel1).
        {"Bevel2", {Left}, {Left}, {kShadow}, {kShadow}, 1},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s in the window", row.control)
            << row.control << true << row.sidesInWindow << row.topLeft << row.bottomRight << row.spare;
        QTest::addRow("%s on its own", row.control)
            << row.control << false << row.sidesAlone << row.topLeft << row.bottomRight << row.spare;
    }
}

void TestScaledPainting::edgesDrawnWhole()
{
    QFETCH(QString, control);
    QFETCH(bool, inWindow);
    QFETCH(QList<Side>, sides);
    QFETCH(QList<QColor>, topLeft);
    QFETCH(QList<QColor>, bottomRight);
    QFETCH(int, spare);

    Tfrm_MAIN* form = m_window->form.get();
    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget);
    // The processing notice is hidden at start and covers other controls.
    const bool hidden = widget->isHidden();
    widget->show();
    const auto hideAgain = qScopeGuard([=] { widget->setHidden(hidden); });
    const qreal ratio = form->devicePixelRatioF();

    // The square of the check box is its framed part.
    auto* checkBox = qobject_cast<TFlatCheckBox*>(widget);
    const QRect part = checkBox ? checkBox->boxRect() : widget->rect();
    const QImage image = inWindow ? form->grab().toImage() : widget->grab().toImage();
    const QPoint origin = inWindow ? widget->mapTo(form, QPoint(0, 0)) : QPoint(0, 0);
    const QRect box = deviceBox(part.translated(origin), ratio);
    QVERIFY(image.rect().contains(box));
    verifyEdges(image, box, sides, topLeft, bottomRight, spare, ratio);
}

QUARVEL_TEST_MAIN(TestScaledPainting)
#include "tst_scaledpainting.moc"
