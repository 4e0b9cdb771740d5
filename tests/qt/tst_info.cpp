// The info window and the manual: the form, which clicks close it, the links
// and their exact targets, the German error boxes, the manual's path, and a
// fresh window for every opening. The shell only records what it is given.
#include "GuiTestSupport.h"
#include "NativeText.h"
#include "Version.h"

#include "Shell.h"
#include "TFlatButton.h"
#include "TFlatComboBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TShape.h"
#include "frmInfo.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <stdexcept>

namespace
{
// Expected text of the manual error box, compared character for character. Both language rows and
// every cause (file missing, a folder in its place, no viewer, a throwing shell) expect this same
// German text.
const QString kManualBox = QStringLiteral(
    "Die Hilfe-Datei konnte nicht gefunden werden!\n"
    "Bitte \u00FCberpr\u00FCfen Sie, ob die Datei 'Handbuch_QRVL.pdf' im Programmverzeichnis vorhanden ist.");
// The only link error box. It is expected for the e-mail link in both languages and also when the
// shell throws instead of returning false.
const QString kMailBox = QStringLiteral("Der Standard-E-Mail-Client konnte nicht geladen werden.");

// Opened makes the handler return true, Fails makes it return false, and Throws makes it throw
// std::runtime_error. This lets a test check a failed or throwing open as well as a successful
// one.
enum class ShellAnswer { Opened, Fails, Throws };

// Stands in for the desktop: records every target and answers as told.
struct FakeShell
{
    // Each target handed to Shell, in call order, including targets whose open then failed or
    // threw.
    QStringList targets;
    // The handler reads this field through `this` on every call, so tests may change it after
    // construction and before the first click.
    ShellAnswer answer = ShellAnswer::Opened;

    // Installing the handler here and clearing it in the destructor limits the recording to the
    // lifetime of one FakeShell object.
    FakeShell()
    {
        Shell::setTestHandler([this](const QString& target) {
            // The target is recorded before the answer is chosen, so a throwing call still counts.
            // The throwing rows check for exactly one attempt.
            targets << target;
            if (answer == ShellAnswer::Throws)
                throw std::runtime_error("no shell");
            return answer == ShellAnswer::Opened;
        });
    }
    // An empty handler is set back, so later code never calls a lambda that holds a pointer to a
    // destroyed FakeShell.
    ~FakeShell() { Shell::setTestHandler({}); }
};

// Sets the combo box index first and then calls ChangeLanguage with the same value. Rows use 0 and
// 1, which their names call English and German.
void setLanguage(Tfrm_MAIN* form, int lang)
{
    form->cbo_LANG->setItemIndex(lang);
    form->ChangeLanguage(lang);
}

// Creates the file, or empties an existing one, and writes a minimal PDF header. A failed QVERIFY
// here only returns from this helper, but the test is still marked as failed.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
}

// A click as the window system delivers it: to whatever lies on top at pos.
void clickAt(QWidget* window, QPoint pos)
{
    // The event goes to the window handle, so Qt picks the topmost child at pos, given in window
    // coordinates. Targeting a widget with QTest would skip this hit test.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pos);
}

QPoint centreOf(QWidget* w)
{
    // The geometry is in parent coordinates, which for direct children of the info window are
    // window coordinates. For example, a control at (10,20) sized 40×30 gives (29,34).
    return w->geometry().center();
}

// Acts on the info window once its modal loop runs. A window that is still
// open five seconds later is closed, so that a fault fails the test instead of hanging it.
void whenShownModally(QObject* guard, std::function<void(Tfrm_INFO*)> act)
{
    // A zero-delay timer runs only once an event loop spins, which is inside the modal loop opened
    // by ShowModal. If no info window is modal by then, act receives nullptr, so every caller
    // checks for it.
    QTimer::singleShot(0, guard, [act] { act(qobject_cast<Tfrm_INFO*>(QApplication::activeModalWidget())); });
    // This fallback closes only an info window that is still modal. Both timers use guard as their
    // context, so destroying guard at the end of a test cancels the pending timer.
    QTimer::singleShot(5000, guard, [] {
        if (auto* w = qobject_cast<Tfrm_INFO*>(QApplication::activeModalWidget()))
            w->close();
    });
}

// An info window over a main window, shown and ready for clicks.
struct InfoFixture : MainWindowFixture
{
    // Derived members are destroyed before the base, so this window is deleted before its parent
    // form. Qt then removes it from the form's children, and it is not deleted twice.
    std::unique_ptr<Tfrm_INFO> info;

    InfoFixture()
    {
        info = std::make_unique<Tfrm_INFO>(form.get());
        // show() does not block, unlike a modal loop, so the test can click right away even though
        // the window is modal.
        info->show();
    }
};
} // namespace

// Needed for QTest::addColumn<ShellAnswer> and QFETCH of this enum.
Q_DECLARE_METATYPE(ShellAnswer)

class TestInfo final : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs cleanup after each test function, once per data row.
    void cleanup();
    void window();
    void controls_data();
    void controls();
    void clicks_data();
    void clicks();
    void links_data();
    void links();
    void linkFailures_data();
    void linkFailures();
    void manual_data();
    void manual();
    void manualBesideProgram_data();
    void manualBesideProgram();
    void shellLocalFiles_data();
    void shellLocalFiles();
    void desktopAnswers_data();
    void desktopAnswers();
    void manualWhileTheViewerIsOpen_data();
    void manualWhileTheViewerIsOpen();
    void centredOverMainWindow_data();
    void centredOverMainWindow();
    void centredOverItsOwner();
    void freshWindowForEveryOpening();
    void escapeClosesTheModalWindow();
};

void TestInfo::cleanup()
{
    // Drains the message boxes recorded so far, so a test never counts boxes left over by an
    // earlier one.
    MessageBox::takeRecords();
}

void TestInfo::window()
{
    InfoFixture f;
    Tfrm_INFO* info = f.info.get();
    // Waits until the window is on screen before checking its geometry and grabbing its pixels.
    QVERIFY(QTest::qWaitForWindowExposed(info));
    QCOMPARE(info->objectName(), QStringLiteral("frm_INFO"));
    QCOMPARE(info->windowTitle(), QStringLiteral(" Info..."));
    QCOMPARE(info->size(), QSize(294, 176));
    // Equal minimum and maximum sizes make the window fixed at 294×176.
    QCOMPARE(info->minimumSize(), info->maximumSize());
    QVERIFY(info->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(info->isModal());
    // QFontInfo reports the family actually resolved, so this fails when Liberation Sans is not
    // installed.
    QCOMPARE(QFontInfo(info->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(info->font().pixelSize(), 11);
    QCOMPARE(info->lbl_TITEL->font().pixelSize(), 21);
    QVERIFY(info->lbl_TITEL->font().weight() >= QFont::Bold);
    QCOMPARE(info->lbl_DONATE->font().pixelSize(), 9);

    // Creation order is stacking order: later controls lie on top.
    QStringList order;
    // children() lists children in creation order. The isWidgetType check skips non-widget
    // children such as timers.
    for (QObject* child : info->children())
        if (child->isWidgetType())
            order << child->objectName();
    QCOMPARE(order,
             (QStringList{"Image2", "Shape1", "Shape2", "Shape3", "img_HP", "lbl_TITEL", "Shape4", "Label2", "Label3",
                          "img_MAIL", "Label1", "Shape5", "img_DONATE", "lbl_DONATE"}));

    const QImage shot = info->grab().toImage();
    const auto rgb = [&](int x, int y) { return QColor(shot.pixel(x, y)); };
    // These are the same two free-area points that the clicks test expects to close the window.
    QCOMPARE(rgb(150, 30), QColor(Qt::white));
    QCOMPARE(rgb(280, 110), QColor(Qt::white));
    // The corners, the middle of the left and right edges, and the middle of the top and bottom
    // edges must all be black. On a 294×176 window the last column is 293 and the last row is 175.
    for (const QPoint frame : {QPoint(0, 0), QPoint(293, 0), QPoint(0, 175), QPoint(293, 175), QPoint(0, 90),
                               QPoint(293, 90), QPoint(150, 0), QPoint(150, 175)})
        QCOMPARE(rgb(frame.x(), frame.y()), QColor(Qt::black));
    // A point in the middle of the window, 85 pixels down, must have exactly this colour.
    QCOMPARE(rgb(150, 85), QColor(166, 202, 240)); // the sky-blue bar under the title
    // The link pictures leave their magenta background out.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            QVERIFY2(rgb(x, y) != QColor(255, 0, 255), qPrintable(QStringLiteral("magenta at %1,%2").arg(x).arg(y)));
}

// There is one row per direct child, and the row tag is the object name. controls() looks the
// widget up by that tag.
void TestInfo::controls_data()
{
    QTest::addColumn<QString>("kind");
    // Bounds come from PlaceOf on the form description for each name.
    QTest::addColumn<QRect>("bounds"); // from the form description; width and height 0: sized to its text
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("hand");

    // A null string, unlike "", makes controls() skip the caption check. Hints use "", which must
    // match an empty tool tip exactly.
    const QString none;
    auto row = [](const char* name, const char* kind, const QString& caption, const QString& hint, bool hand) {
        QTest::newRow(name) << QString::fromLatin1(kind) << PlaceOf(InfoFormDesc(), name) << caption << hint << hand;
    };
    row("Image2", "TImage", none, "", false);
    row("Shape1", "TShape", none, "", false);
    row("Shape2", "TShape", none, "", false);
    row("Shape3", "TShape", none, "", false);
    row("img_HP", "TImage", none, "Homepage", true);
    row("lbl_TITEL", "TLabel", "Quarvel", "", false);
    row("Shape4", "TShape", none, "", false);
    row("Label2", "TLabel", none, "", false);
    row("Label3", "TLabel", QStringLiteral("Version " QUARVEL_VERSION_TEXT), "", false);
    row("img_MAIL", "TImage", none, "E-Mail", true);
    row("Label1", "TLabel", "Freeware", "", false);
    row("Shape5", "TShape", none, "", false);
    // The donation picture shows a hand cursor but has no tool tip, unlike the other two link
    // pictures.
    row("img_DONATE", "TImage", none, "", true);
    row("lbl_DONATE", "TLabel",
        QStringLiteral("Wenn Ihnen meine Tools gefallen, k\u00F6nnen Sie mich und die Weiterentwicklung der "
                       "Freeware- Projekte durch eine Spende unterst\u00FCtzen."),
        "", false);
}

void TestInfo::controls()
{
    QFETCH(QString, kind);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(bool, hand);

    Tfrm_INFO info;
    // The data tag is the object name given to row().
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Only direct children are searched, so a nested widget with the same name cannot match.
    auto* control = info.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    // The exact class name is compared, so a subclass would fail.
    QCOMPARE(control->metaObject()->className(), kind.toLatin1());
    QCOMPARE(control->pos(), bounds.topLeft());
    // A zero width or height means the control sizes itself to its text. Only its position is then
    // checked.
    if (bounds.width() > 0)
        QCOMPARE(control->width(), bounds.width());
    if (bounds.height() > 0)
        QCOMPARE(control->height(), bounds.height());
    QCOMPARE(control->toolTip(), hint);
    // Rows marked hand expect a pointing hand. All other controls must keep the plain arrow.
    QCOMPARE(control->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);

    if (auto* label = qobject_cast<TLabel*>(control)) {
        // Only rows with a non-null caption check the text.
        if (!caption.isNull())
            QCOMPARE(label->caption(), caption);
        const QFontMetrics fm(label->font());
        // A label that does not wrap must fit its whole text. Its right edge must stay left of the
        // frame at x=293, and it must have text even where the row gives no caption.
        if (!label->wordWrap()) {
            // Sized to its text, whole, and inside the black frame.
            QVERIFY(label->width() >= fm.horizontalAdvance(label->caption()));
            QVERIFY(label->height() >= fm.height());
            QVERIFY(label->geometry().right() < 293);
            QVERIFY(!label->caption().isEmpty());
        } else {
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            const QRect needed = fm.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, caption);
            QVERIFY2(needed.height() <= label->height(), "the donation text does not fit its box");
        }
    }
    if (auto* image = qobject_cast<TImage*>(control))
        QCOMPARE(image->picture().size(), bounds.size());
}

void TestInfo::clicks_data()
{
    // Rows with a target get their point from the control itself. The at column is then ignored.
    QTest::addColumn<QString>("target"); // empty: the window's free area
    QTest::addColumn<QPoint>("at");      // used for the free area
    QTest::addColumn<bool>("closes");

    QTest::newRow("free area, upper middle") << QString() << QPoint(150, 30) << true;
    QTest::newRow("free area, right") << QString() << QPoint(280, 110) << true;
    // The title closes the window like the free area does. The controls listed next keep it open.
    QTest::newRow("title") << QStringLiteral("lbl_TITEL") << QPoint() << true;
    for (const char* name : {"Label1", "Label2", "Label3", "lbl_DONATE", "Image2", "Shape1", "Shape4", "Shape5",
                             "img_HP", "img_MAIL", "img_DONATE"})
        QTest::newRow(name) << QString::fromLatin1(name) << QPoint() << false;
}

void TestInfo::clicks()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(bool, closes);

    FakeShell shell;
    InfoFixture f;
    Tfrm_INFO* info = f.info.get();
    QVERIFY(QTest::qWaitForWindowExposed(info));
    if (!target.isEmpty()) {
        // This search is recursive, unlike the lookup in controls().
        auto* control = info->findChild<QWidget*>(target);
        QVERIFY(control);
        at = centreOf(control);
        // For a line one pixel thick that reaches past the window, the centre of the whole
        // geometry can fall outside. The visible part is used instead. Example: x=-10 and width
        // 400 give a centre at x=189, but the part inside 0..293 gives x=146.
        if (control->height() == 1 || control->width() == 1)
            at = control->geometry().intersected(info->rect()).center();
        // Checks that the control really lies on top at that point, so the click reaches it and
        // not something stacked above. The free-area points must have no child at all.
        QCOMPARE(info->childAt(at), control);
    } else {
        QCOMPARE(info->childAt(at), nullptr);
    }
    clickAt(info, at);
    QCOMPARE(info->isVisible(), !closes);
    // FakeShell answers Opened here, so a successful link opens no box either.
    QVERIFY(MessageBox::takeRecords().isEmpty());
}

// Targets are compared as whole strings, so parameter order and the encoded @ in the donation link
// matter.
void TestInfo::links_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("target");

    QTest::newRow("home page") << "img_HP"
                               << "http://www.example.org";
    // The subject is the product-and-version text appended without percent-encoding.
    QTest::newRow("e-mail, subject as is")
        << "img_MAIL" << QStringLiteral("mailto:quarvel@example.org?subject=" QUARVEL_PRODUCT_AND_VERSION);
    QTest::newRow("donation, parameters in order")
        << "img_DONATE"
        << "https://www.example.org/xclick/business=donate%40example.org&item_name=Quarvel"
           "&no_note=1&tax=0&currency_code=EUR&lc=DE";
}

void TestInfo::links()
{
    QFETCH(QString, image);
    QFETCH(QString, target);

    FakeShell shell;
    InfoFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.info.get()));
    clickAt(f.info.get(), centreOf(f.info->findChild<QWidget*>(image)));
    // Exactly one target is expected per click, and the list is compared whole.
    QCOMPARE(shell.targets, QStringList{target});
    QVERIFY(MessageBox::takeRecords().isEmpty());
    // Opening a link leaves the info window open.
    QVERIFY(f.info->isVisible());
}

void TestInfo::linkFailures_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<ShellAnswer>("answer");
    QTest::addColumn<int>("language");
    // Only an e-mail failure shows a box. Home page and donation failures are expected to stay
    // silent.
    QTest::addColumn<QString>("box"); // empty: none

    QTest::newRow("e-mail fails, English") << "img_MAIL" << ShellAnswer::Fails << 0 << kMailBox;
    QTest::newRow("e-mail fails, German") << "img_MAIL" << ShellAnswer::Fails << 1 << kMailBox;
    QTest::newRow("e-mail throws") << "img_MAIL" << ShellAnswer::Throws << 0 << kMailBox;
    QTest::newRow("home page fails") << "img_HP" << ShellAnswer::Fails << 0 << QString();
    QTest::newRow("donation fails") << "img_DONATE" << ShellAnswer::Fails << 1 << QString();
}

void TestInfo::linkFailures()
{
    QFETCH(QString, image);
    QFETCH(ShellAnswer, answer);
    QFETCH(int, language);
    QFETCH(QString, box);

    FakeShell shell;
    // Set before the window exists. The handler reads the field only when a link is clicked.
    shell.answer = answer;
    InfoFixture f;
    // The language is switched on the main form after the info window already exists.
    setLanguage(f.form.get(), language);
    QVERIFY(QTest::qWaitForWindowExposed(f.info.get()));
    clickAt(f.info.get(), centreOf(f.info->findChild<QWidget*>(image)));
    // Even the throwing row expects one attempt and, further down, the same box as a plain
    // failure. The exception therefore has to end in that box rather than in the test.
    QCOMPARE(shell.targets.size(), 1);
    const QList<MessageBox::Record> records = MessageBox::takeRecords();
    if (box.isEmpty()) {
        QVERIFY(records.isEmpty());
    } else {
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].text, box);
        QCOMPARE(records[0].caption, QStringLiteral("Fehler"));
        // Flags are compared whole, so any extra button or icon bit would fail.
        QCOMPARE(records[0].flags, unsigned(MessageBox::IconWarning));
    }
    QVERIFY(f.info->isVisible()); // the window stays open after a link
}

void TestInfo::manual_data()
{
    // present, removed and folder set up the manual file. asksShell says whether Open is reached
    // at all.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<ShellAnswer>("answer");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("asksShell");
    QTest::addColumn<bool>("box");

    QTest::newRow("present, opened") << "present" << ShellAnswer::Opened << 0 << true << false;
    // A missing manual never reaches the shell, but it still shows the box.
    QTest::newRow("removed, English") << "removed" << ShellAnswer::Opened << 0 << false << true;
    QTest::newRow("removed, German") << "removed" << ShellAnswer::Opened << 1 << false << true;
    QTest::newRow("a folder in its place") << "folder" << ShellAnswer::Opened << 0 << false << true;
    // A manual that is present but cannot be opened is first passed to the shell and then shows
    // the same box.
    QTest::newRow("no viewer, English") << "present" << ShellAnswer::Fails << 0 << true << true;
    QTest::newRow("no viewer, German") << "present" << ShellAnswer::Fails << 1 << true << true;
    QTest::newRow("shell throws") << "present" << ShellAnswer::Throws << 0 << true << true;
}

void TestInfo::manual()
{
    QFETCH(QString, situation);
    QFETCH(ShellAnswer, answer);
    QFETCH(int, language);
    QFETCH(bool, asksShell);
    QFETCH(bool, box);

    FakeShell shell;
    shell.answer = answer;
    MainWindowFixture f;
    const QString manualPath = f.path(QStringLiteral("Handbuch_QRVL.pdf"));
    if (situation == QLatin1String("present"))
        touch(manualPath);
    else if (situation == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(manualPath));
    setLanguage(f.form.get(), language);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    // Discards boxes from setup and showing, so only boxes caused by the click are counted.
    MessageBox::takeRecords();

    // A real mouse click on the help button, not a direct call to its handler.
    QTest::mouseClick(f.form->cmd_HELP, Qt::LeftButton);
    QCOMPARE(shell.targets.size(), asksShell ? 1 : 0);
    const QList<MessageBox::Record> records = MessageBox::takeRecords();
    QCOMPARE(records.size(), box ? 1 : 0);
    if (box) {
        QCOMPARE(records[0].text, kManualBox);
        QCOMPARE(records[0].caption, QStringLiteral("Fehler"));
        QCOMPARE(records[0].flags, unsigned(MessageBox::IconWarning));
    }
    // Neither success nor failure closes the main window.
    QVERIFY(f.form->isVisible());
}

void TestInfo::manualBesideProgram_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("besideProgram");

    // The spaces and umlauts in this name exercise the conversion between native and Qt paths.
    QTest::newRow("plain folder") << "app" << true;
    QTest::newRow("spaces and umlauts") << QStringLiteral("Mein Programm \u00C4\u00D6\u00DC \u00E4\u00F6\u00FC\u00DF")
                                        << true;
    // The manual sits only in the working folder, so the box is expected and the shell is not
    // asked.
    QTest::newRow("only in the working folder") << "app" << false;
}

void TestInfo::manualBesideProgram()
{
    QFETCH(QString, folder);
    QFETCH(bool, besideProgram);

    FakeShell shell;
    MainWindowFixture f;
    const QString programDir = f.path(folder);
    QVERIFY(QDir().mkpath(programDir));
    // The program folder is stored natively and with a trailing separator. The expected target
    // below is the folder followed directly by the file name, with no separator added.
    AppDir = ToNative(QDir::toNativeSeparators(programDir) + QDir::separator());
    if (besideProgram)
        touch(programDir + QStringLiteral("/Handbuch_QRVL.pdf"));

    // Started from elsewhere, with a manual of its own in the working folder.
    QTemporaryDir elsewhere;
    touch(elsewhere.filePath(QStringLiteral("Handbuch_QRVL.pdf")));
    const QString before = QDir::currentPath();
    // The working folder is switched, so a lookup relative to it would find this copy. It is
    // restored right after the call, before any check that could return early.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    // Calls the handler directly, without showing the window.
    f.form->cmd_HELPClick();
    QDir::setCurrent(before);

    if (besideProgram) {
        // The exact target is the copy in the program folder, never the one in the working folder.
        QCOMPARE(shell.targets, QStringList{FromNative(AppDir) + QStringLiteral("Handbuch_QRVL.pdf")});
        QVERIFY(MessageBox::takeRecords().isEmpty());
    } else {
        QVERIFY(shell.targets.isEmpty());
        QCOMPARE(MessageBox::takeRecords().size(), 1);
    }
}

void TestInfo::shellLocalFiles_data()
{
    // opened is Open's return value. asked says whether the handler saw the target.
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("asked");

    QTest::newRow("existing file") << "file" << true << true;
    QTest::newRow("file as file: URL") << "url" << true << true;
    // Missing files, folders and an empty target are turned down before the handler runs. File
    // URLs and web addresses are passed on.
    QTest::newRow("missing file") << "missing" << false << false;
    QTest::newRow("folder") << "folder" << false << false;
    QTest::newRow("web address") << "http" << true << true;
    QTest::newRow("empty") << "empty" << false << false;
}

void TestInfo::shellLocalFiles()
{
    QFETCH(QString, what);
    QFETCH(bool, opened);
    QFETCH(bool, asked);

    FakeShell shell;
    QTemporaryDir dir;
    // The space and the ü in the name test passing a non-ASCII local path.
    const QString file = dir.filePath(QStringLiteral("doc \u00FC.pdf"));
    touch(file);
    // No branch assigns this for the "empty" row, so there it stays a null string.
    QString target;
    if (what == QLatin1String("file"))
        target = file;
    else if (what == QLatin1String("url"))
        target = QUrl::fromLocalFile(file).toString();
    else if (what == QLatin1String("missing"))
        target = dir.filePath(QStringLiteral("gone.pdf"));
    else if (what == QLatin1String("folder"))
        target = dir.path();
    else if (what == QLatin1String("http"))
        target = QStringLiteral("http://www.example.org");

    QCOMPARE(Shell::Open(target), opened);
    // When asked, the handler gets the target exactly as given. A file URL is not turned into a
    // path.
    QCOMPARE(shell.targets, asked ? QStringList{target} : QStringList{});
}

namespace
{
// Puts a stand-in xdg-open (a shell script; none when empty) first on PATH
// while it exists.
class StandInOpener final
{
public:
    // A scripted xdg-open is written into a new temporary folder, and PATH points there until the
    // object is destroyed.
    explicit StandInOpener(const QString& script)
        : m_oldPath(qgetenv("PATH"))
    {
        // With an empty script no xdg-open is written, and PATH holds only the empty folder, so no
        // opener can be found.
        if (!script.isEmpty()) {
            QFile xdg(m_bin.filePath(QStringLiteral("xdg-open")));
            if (xdg.open(QIODevice::WriteOnly))
                xdg.write("#!/bin/sh\n" + script.toUtf8() + "\n");
            xdg.close();
            // The owner must be able to execute the file, or a PATH lookup would not run it.
            xdg.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH is replaced, not extended. With a script, /usr/bin and /bin follow so that commands
        // like sleep and dirname still resolve.
        qputenv("PATH", m_bin.path().toLocal8Bit() + (script.isEmpty() ? QByteArray() : ":/usr/bin:/bin"));
    }
    // Restores the old PATH. The temporary folder and its files are removed afterwards, when m_bin
    // is destroyed.
    ~StandInOpener() { qputenv("PATH", m_oldPath); }
    // Copying is disabled, so only one object restores PATH.
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // The scripts and the test exchange files, such as release and answer, in this folder.
    QString path(const QString& name) const { return m_bin.filePath(name); }

private:
    // Declared before m_oldPath, so it is created first.
    QTemporaryDir m_bin;
    QByteArray m_oldPath;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing file yields an empty array, which does not equal any expected answer.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void TestInfo::desktopAnswers_data()
{
    // What a stand-in xdg-open does, whether Open() takes the target at once,
    // and whether a failure is reported afterwards.
    QTest::addColumn<QString>("script"); // empty = no xdg-open at all
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("failureReported");
    // With exit 0, Open reports success at once and nothing is reported later.
    QTest::newRow("handed over") << "exit 0" << true << false;
    // A non-zero exit or a killed process still counts as opened. The failure only arrives later,
    // through the callback.
    QTest::newRow("no program for it") << "exit 3" << true << true;
    QTest::newRow("killed") << "kill -9 $$" << true << true;
    // Without xdg-open, Open returns false at once and never calls the callback.
    QTest::newRow("xdg-open missing") << QString() << false << false;
}

void TestInfo::desktopAnswers()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QFETCH(QString, script);
    QFETCH(bool, opened);
    QFETCH(bool, failureReported);
    // The PATH change lasts until the end of this function.
    const StandInOpener opener(script);
    int failures = 0;
    const bool result =
        Shell::Open(QStringLiteral("mailto:someone@example.org?subject=" QUARVEL_PRODUCT_AND_VERSION), [&failures] { ++failures; });
    QCOMPARE(result, opened);
    // Polls the event loop until no opener process is watched any more, so a late failure report
    // has had its chance to arrive.
    QTRY_COMPARE(Shell::watchedOpeners(), 0);
    // Exactly one report is expected for a failed opener, never two.
    QCOMPARE(failures, failureReported ? 1 : 0);
#else
    // On other platforms the test is skipped and none of its rows run.
    QSKIP("the desktop is asked through xdg-open only on Linux");
#endif
}

void TestInfo::manualWhileTheViewerIsOpen_data()
{
    // A generic xdg-open waits until its viewer is closed. This stand-in waits
    // for the window to handle its next event, and fails when that does not
    // come within 2 s (the window frozen).
    QTest::addColumn<QString>("script");
    // The exact content the script must have left in its answer file.
    QTest::addColumn<QByteArray>("opener");
    QTest::addColumn<bool>("box");
    // The script checks for the release file every 0.05 s and gives up after 40 checks, about 2 s.
    // It then writes timeout and exits 1; otherwise it writes released.
    const QString waits = QStringLiteral("d=$(dirname \"$0\"); i=0\n"
                                         "while [ ! -e \"$d/release\" ]; do\n"
                                         "  i=$((i+1)); [ $i -gt 40 ] && { echo timeout > \"$d/answer\"; exit 1; }\n"
                                         "  sleep 0.05\n"
                                         "done\n"
                                         "echo released > \"$d/answer\"");
    QTest::newRow("viewer open, window handles events") << waits << QByteArray("released\n") << false;
    // This script writes failed and exits 3 at once. The manual box is expected afterwards.
    QTest::newRow("no program for it") << QStringLiteral("echo failed > \"$(dirname \"$0\")/answer\"; exit 3")
                                       << QByteArray("failed\n") << true;
}

void TestInfo::manualWhileTheViewerIsOpen()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QFETCH(QString, script);
    QFETCH(QByteArray, opener);
    QFETCH(bool, box);
    MainWindowFixture f;
    // The manual is present, so the opener is reached.
    touch(f.path(QStringLiteral("Handbuch_QRVL.pdf")));
    const StandInOpener standIn(script);
    // This zero-delay timer fires only when the event loop spins. If the help handler blocked
    // until xdg-open exits, release would never appear, and the script would time out.
    QTimer::singleShot(0, [&standIn] { touch(standIn.path(QStringLiteral("release"))); });
    f.form->cmd_HELPClick();
    // Waits until the opener process has finished and its outcome has been handled.
    QTRY_COMPARE(Shell::watchedOpeners(), 0);
    QCOMPARE(readAll(standIn.path(QStringLiteral("answer"))), opener);
    const auto boxes = MessageBox::takeRecords();
    QCOMPARE(boxes.size(), box ? 1 : 0);
    if (box) {
        // A failed opener shows the same text as a missing manual.
        QCOMPARE(boxes[0].text, kManualBox);
        QCOMPARE(boxes[0].caption, QStringLiteral("Fehler"));
    }
#else
    QSKIP("the desktop is asked through xdg-open only on Linux");
#endif
}

void TestInfo::centredOverMainWindow_data()
{
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QPoint>("infoAt");

    // The virtual desktop spans all screens. The off-edge rows are computed from its edges.
    const QRect desk = QGuiApplication::primaryScreen()->virtualGeometry();
    // The info window is expected 102 px to the right of and 49 px below the main window's
    // position, where it is centred over it.
    QTest::newRow("on the desktop") << QPoint(120, 90) << QPoint(222, 139);
    // Centring would put the window at desk.left()-298. The expected value clamps it to the left
    // edge.
    QTest::newRow("half off the left edge") << QPoint(desk.left() - 400, 90) << QPoint(desk.left(), 139);
    // The right and bottom edges of the info window are expected to meet the desktop's edges
    // exactly.
    QTest::newRow("half off the bottom right")
        << QPoint(desk.right() - 100, desk.bottom() - 50) << QPoint(desk.right() + 1 - 294, desk.bottom() + 1 - 176);
}

void TestInfo::centredOverMainWindow()
{
    QFETCH(QPoint, mainAt);
    QFETCH(QPoint, infoAt);

    MainWindowFixture f;
    f.form->move(mainAt);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    // Checks that the move was honoured, so the measured position rests on a known start.
    QCOMPARE(f.form->pos(), mainAt);

    // The guard owns both timers and cancels the 5 s fallback when this test ends.
    QObject guard;
    QRect shown;
    QWidget* owner = nullptr;
    // Records the geometry and the parent, then closes the window. This ends the modal loop, so
    // the click returns.
    whenShownModally(&guard, [&](Tfrm_INFO* info) {
        if (!info)
            return;
        shown = info->geometry();
        owner = info->parentWidget();
        info->close();
    });
    // The click runs the modal loop, and the timers set up above fire inside it.
    QTest::mouseClick(f.form->cmd_ABOUT, Qt::LeftButton);
    QCOMPARE(shown, QRect(infoAt, QSize(294, 176)));
    // The main form must be the parent of the window it opens.
    QCOMPARE(owner, f.form.get());
}

// The owner decides, not the main window: an info window owned by another
// window opens over that one.
void TestInfo::centredOverItsOwner()
{
    MainWindowFixture f;
    f.form->move(20, 20);
    f.form->show();
    // Frameless, so the frame geometry equals the geometry.
    QWidget owner(nullptr, Qt::Window | Qt::FramelessWindowHint);
    owner.setGeometry(300, 250, 400, 300);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QRect over = owner.frameGeometry();

    QObject guard;
    QRect shown;
    whenShownModally(&guard, [&](Tfrm_INFO* info) {
        if (!info)
            return;
        shown = info->geometry();
        info->close();
    });
    // ShowModal blocks until the timer lambda closes the window.
    Tfrm_INFO info(&owner);
    info.ShowModal();
    // Only the centres are compared. Over an owner at (300,250) sized 400×300 the window's top
    // left is (353,312).
    QCOMPARE(shown.center(),
             QRect(over.topLeft() + QPoint((400 - 294) / 2, (300 - 176) / 2), QSize(294, 176)).center());
}

void TestInfo::freshWindowForEveryOpening()
{
    MainWindowFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));

    QObject guard;
    // A QPointer becomes null once its window is destroyed.
    QList<QPointer<Tfrm_INFO>> seen;
    QStringList events;
    // Two openings. The timers are set up again each time because each one fires only once.
    for (int opening = 1; opening <= 2; ++opening) {
        whenShownModally(&guard, [&](Tfrm_INFO* info) {
            if (!info)
                return;
            // Each earlier window must already be gone by the time the next one shows.
            for (const QPointer<Tfrm_INFO>& earlier : seen)
                if (!earlier.isNull())
                    events << QStringLiteral("an earlier window still exists");
            seen << info;
            events << QStringLiteral("shown");
            // Connected with guard as context, so the lambda, which writes to events, cannot run
            // after this test.
            connect(info, &QObject::destroyed, &guard, [&] { events << QStringLiteral("destroyed"); });
            // Clicking the free area closes the window and ends its modal loop.
            clickAt(info, QPoint(150, 30)); // its free area
        });
        f.form->cmd_ABOUTClick();
        // After each opening exactly one more window has been seen, and it is already destroyed
        // when cmd_ABOUTClick returns.
        QVERIFY(seen.size() == opening && seen.last().isNull());
    }
    // Each window must be destroyed before the next one is shown.
    QCOMPARE(events, (QStringList{"shown", "destroyed", "shown", "destroyed"}));
}

void TestInfo::escapeClosesTheModalWindow()
{
    // The frameless modal window's only way out by keyboard.
    MainWindowFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QObject guard;
    bool closedByEscape = false;
    whenShownModally(&guard, [&](Tfrm_INFO* info) {
        if (!info)
            return;
        // The window must be hidden as soon as the key event is handled, without waiting for a
        // later event.
        QTest::keyClick(info, Qt::Key_Escape);
        closedByEscape = !info->isVisible();
    });
    f.form->cmd_ABOUTClick();
    QVERIFY(closedByEscape);
    // Closing by Escape opens no box.
    QVERIFY(MessageBox::takeRecords().isEmpty());
}

QUARVEL_TEST_MAIN(TestInfo)
#include "tst_info.moc"
