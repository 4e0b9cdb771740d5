// The main window as built: every control of the form, stacking, the title
// bar's hover states, moving and closing, and the error box rule.
#include "GuiTestSupport.h"
#include "Version.h"

#include "QuarvelMain.h"
#include "TFlatButton.h"
#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"

#include "TShape.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

// Test class for the main window. Each slot whose name ends in _data supplies rows to the slot of
// the same name without the suffix, and that slot runs once per row. Most tests build their own
// MainWindowFixture, so no window state carries over from one row or test to the next.
class TestMainWindow final : public QObject
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void everyControlWhereTheFormPutsIt();
    void windowItself();
    void tabOrder();
    void focusStartsInChecksumField();
    void constructorFailureEndsStartUp();
    void realMessageBox_data();
    void realMessageBox();
    void accessibleNames_data();
    void accessibleNames();
    void stacking();
    void hover_data();
    void hover();
    void minimiseLeavesButtonNormal();
    void onlyLeftButtonMoves_data();
    void onlyLeftButtonMoves();
    void fallbackMoveFollowsPointer();
    void closeButtons_data();
    void closeButtons();
    void dropsAccepted();
    void errorBoxText_data();
    void errorBoxText();
    void exceptionInHandlerShowsBox();
};

namespace
{
// Searches the whole widget tree under the form by object name, since findChild recurses by
// default. It returns null when no widget has that name; controls, everyControlWhereTheFormPutsIt
// and hover verify the pointer before using it.
QWidget* child(Tfrm_MAIN* form, const QString& name)
{
    return form->findChild<QWidget*>(name);
}

// Returns the centre in the widget's own coordinates, using integer halves: a 15x9 widget gives
// (7, 4).
QPoint centreOf(QWidget* w)
{
    return QPoint(w->width() / 2, w->height() / 2);
}
} // namespace

// Each row is tagged with the control's object name, and controls() reads the tag back to find the
// widget.
void TestMainWindow::controls_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("bounds"); // from the form description; width 0 = sized to its text
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("caption"); // null = not checked

    // A default-constructed QString is null and means the caption is not checked. A literal ""
    // becomes an empty but non-null QString, so the flat buttons' empty captions are still
    // compared.
    const QString none;
    // The expected rectangle comes from PlaceOf on the same form description the tests share, not
    // from numbers written here. Editing the description therefore moves the expectation with it.
    auto row = [](const char* name, const char* parent, const char* kind, bool visible, bool enabled,
                  const QString& hint, const QString& caption) {
        QTest::newRow(name) << QString::fromLatin1(parent) << QString::fromLatin1(kind) << PlaceOf(MainFormDesc(), name)
                            << visible << enabled << hint << caption;
    };
    row("pan_MAIN", "frm_MAIN", "TPanel", true, true, "", none);
    row("Shape3", "pan_MAIN", "TShape", true, true, "", none);
    row("img_W_BAR", "pan_MAIN", "TImage", true, true, "", none);
    row("img_W_CLOSE_ON", "pan_MAIN", "TImage", true, true, "Close", none);
    row("img_W_CLOSE_OFF", "pan_MAIN", "TImage", true, true, "", none);
    row("img_W_MIN_ON", "pan_MAIN", "TImage", true, true, "Minimize", none);
    row("img_W_MIN_OFF", "pan_MAIN", "TImage", true, true, "", none);
    row("lbl_TITLE", "pan_MAIN", "TLabel", true, true, "", QStringLiteral(QUARVEL_PRODUCT_AND_VERSION));
    row("img_QRVL_ICON", "pan_MAIN", "TImage", true, true, "", none);
    row("pan_BOTTOM", "pan_MAIN", "TPanel", true, true, "", none);
    row("pan_TOP", "pan_MAIN", "TPanel", true, true, "", none);
    row("lbl_CONFIG", "pan_BOTTOM", "TLabel", true, true, "", "Configuration");
    row("lbl_LANG", "pan_BOTTOM", "TLabel", true, true, "", "Language");
    row("Bevel2", "pan_BOTTOM", "TBevel", true, true, "", none);
    row("cbo_LANG", "pan_BOTTOM", "TFlatComboBox", true, true, "", none);
    row("cb_STAYONTOP", "pan_BOTTOM", "TFlatCheckBox", true, true, "Lets the window always stay on top", "StayOnTop");
    row("cmd_ABOUT", "pan_BOTTOM", "TFlatButton", true, true, "About", "");
    row("cmd_EXIT", "pan_BOTTOM", "TFlatButton", true, true, "Exit", "");
    row("cmd_HELP", "pan_BOTTOM", "TFlatButton", true, true, "Manual", "");
    row("Bevel1", "pan_TOP", "TBevel", true, true, "", none);
    row("Shape2", "pan_TOP", "TShape", true, true, "", none);
    row("img_STAT2", "pan_TOP", "TImage", true, true, "", none);
    row("img_STAT1", "pan_TOP", "TImage", true, true, "", none);
    row("img_STAT0", "pan_TOP", "TImage", true, true, "", none);
    row("Shape1", "pan_TOP", "TShape", true, true, "", none);
    row("lbl_HASH1", "pan_TOP", "TLabel", true, true, "", "Create MD5 checksum");
    row("lbl_FILEDATA", "pan_TOP", "TLabel", true, true, "", " File information ");
    row("lbl_FILE", "pan_TOP", "TLabel", true, true, "", "-");
    row("lbl_FILESIZE", "pan_TOP", "TLabel", true, true, "", "Size:");
    row("lbl_FILESIZE2", "pan_TOP", "TLabel", true, true, "", "0 kb");
    row("lbl_HASH2", "pan_TOP", "TLabel", true, true, "", "Compare with this checksum");
    row("Image1", "pan_TOP", "TImage", true, true, "", none);
    row("txt_MD5", "pan_TOP", "TFlatEdit", true, true, "MD5 checksum", "");
    row("cmd_OPEN", "pan_TOP", "TFlatButton", true, true, "Choose file", "");
    // At start the refresh, save, copy and compare buttons are expected to be disabled, while the
    // insert button is enabled.
    row("cmd_REFRESH", "pan_TOP", "TFlatButton", true, false, "Refresh checksum", "");
    row("cmd_SAVE", "pan_TOP", "TFlatButton", true, false, "Save checksum as text file (*.md5)", "");
    row("cmd_COPY", "pan_TOP", "TFlatButton", true, false, "Copy checksum to clipboard", "->");
    row("txt_COMPAREMD5", "pan_TOP", "TFlatEdit", true, true, "Insert checksum to compare with the above", "");
    row("cmd_COMPARE", "pan_TOP", "TFlatButton", true, false, "Compare checksums", "  Compare");
    row("cmd_INSERT", "pan_TOP", "TFlatButton", true, true, "Insert from clipboard", "->");
    // The processing panel is hidden at start. Its two labels still expect visible, because
    // visibility is judged only against each widget's direct parent.
    row("pan_PROCESSING", "pan_TOP", "TPanel", false, true, "", none);
    row("lbl_PROC1", "pan_PROCESSING", "TLabel", true, true, "", "Generating MD5 checksum");
    row("lbl_PROC2", "pan_PROCESSING", "TLabel", true, true, "", "Please wait...");
}

void TestMainWindow::controls()
{
    QFETCH(QString, parent);
    QFETCH(QString, kind);
    QFETCH(QRect, bounds);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(QString, hint);
    QFETCH(QString, caption);

    MainWindowFixture f;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QWidget* w = child(f.form.get(), name);
    QVERIFY2(w, qPrintable(name));
    // Safe to dereference only because QVERIFY2 above returns from the test when w is null.
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // inherits walks the meta-object chain by class name, so a subclass of the expected kind also
    // passes. On failure the message gives the widget's actual class.
    QVERIFY2(w->inherits(kind.toLatin1()), w->metaObject()->className());
    // A width of 0 marks a control sized to its text, so only its top-left is compared. Otherwise
    // the whole geometry is compared in parent coordinates.
    if (bounds.width() == 0)
        QCOMPARE(w->pos(), bounds.topLeft());
    else
        QCOMPARE(w->geometry(), bounds);
    // Measured relative to the parent, not to the screen, so the form need not be shown.
    QCOMPARE(w->isVisibleTo(w->parentWidget()), visible);
    QCOMPARE(w->isEnabled(), enabled);
    QCOMPARE(w->toolTip(), hint);
    if (caption.isNull())
        return;
    // The first matching kind wins, with TLabel tried first. A widget of none of the three kinds
    // gets no caption check even when its row gives one.
    if (auto* label = qobject_cast<TLabel*>(w))
        QCOMPARE(label->caption(), caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(button->text(), caption);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        QCOMPARE(edit->text(), caption);
}

// The whole form description, in window coordinates: what the scripts click
// is where the window shows it.
void TestMainWindow::everyControlWhereTheFormPutsIt()
{
    // Unlike controls(), this maps each widget into form coordinates through every level of panel
    // nesting, so an offset in any panel shows up here.
    MainWindowFixture f;
    const TFormDesc& form = MainFormDesc();
    int placed = 0;
    for (const TControlDesc& d : form.controls) {
        // The open dialog has a description entry but no widget in the window.
        if (d.kind == TControlKind::OpenDialog)
            continue;
        QWidget* w = child(f.form.get(), QString::fromLatin1(d.name));
        QVERIFY2(w, d.name);
        const TFormRect want = ControlRect(form, d.name);
        const QRect got(w->mapTo(f.form.get(), QPoint(0, 0)), w->size());
        QCOMPARE(got.topLeft(), QPoint(want.left, want.top));
        // An auto-sized label takes its size from its text, so only its position is held to the
        // description.
        if (!(d.kind == TControlKind::Label && d.autoSize))
            QCOMPARE(got.size(), QSize(want.width, want.height));
        ++placed;
    }
    // The count ties the loop to the description: it passes only when exactly one entry is an
    // OpenDialog and every other entry was found and placed.
    QCOMPARE(placed, static_cast<int>(form.controls.size()) - 1);
}

void TestMainWindow::windowItself()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    QCOMPARE(form->objectName(), QStringLiteral("frm_MAIN"));
    // The global frm_MAIN must point at the form this fixture built.
    QCOMPARE(frm_MAIN, form);
    // The taskbar names the application; the form's caption is lbl_TITLE's.
    QCOMPARE(form->windowTitle(), QStringLiteral("Quarvel"));
    QCOMPARE(form->size(), QSize(499, 274));
    QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(form->StayOnTop());
    QVERIFY(form->acceptDrops());
    QCOMPARE(form->txt_MD5->maxLength(), 32);
    QCOMPARE(form->txt_COMPAREMD5->maxLength(), 32);
    QVERIFY(form->txt_MD5->isReadOnly());
    QVERIFY(!form->txt_COMPAREMD5->isReadOnly());
    QVERIFY(form->cb_STAYONTOP->isChecked());
    QCOMPARE(form->cbo_LANG->count(), 2);
    QCOMPARE(form->cbo_LANG->itemText(0), QStringLiteral("English"));
    QCOMPARE(form->cbo_LANG->itemText(1), QStringLiteral("Deutsch"));
    QCOMPARE(form->cbo_LANG->currentText(), QStringLiteral("English"));
    // No flat button takes focus, which is why nextTabStop in tabOrder never stops on one.
    for (auto* button : form->findChildren<TFlatButton*>())
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    // Both fields take at most 32 characters; the upper one cannot be typed into.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->txt_COMPAREMD5->setFocus();
    // Forty key presses against a maxLength of 32 leave exactly 32 characters in the field.
    QTest::keyClicks(form->txt_COMPAREMD5, QString(40, QLatin1Char('a')));
    QCOMPARE(form->txt_COMPAREMD5->text().size(), 32);
    form->txt_MD5->setFocus();
    // The field is read-only, so the typed keys are dropped and its text stays empty.
    QTest::keyClicks(form->txt_MD5, QStringLiteral("abc"));
    QCOMPARE(form->txt_MD5->text(), QString());
}

void TestMainWindow::tabOrder()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    // Follows nextInFocusChain and skips every widget whose focus policy lacks the TabFocus bit,
    // such as labels and the NoFocus buttons.
    const auto nextTabStop = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (w && !(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    // The expected chain runs from the upper checksum field to the compare field, then the
    // language box, then the stay-on-top box.
    QCOMPARE(nextTabStop(form->txt_MD5), static_cast<QWidget*>(form->txt_COMPAREMD5));
    QCOMPARE(nextTabStop(form->txt_COMPAREMD5), static_cast<QWidget*>(form->cbo_LANG));
    QCOMPARE(nextTabStop(form->cbo_LANG), static_cast<QWidget*>(form->cb_STAYONTOP));
}

void TestMainWindow::focusStartsInChecksumField()
{
    // An arrow key pressed first must not switch the language.
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // Polled, because focus may settle only after the window has become active.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->txt_MD5));
    // The Down key reaches txt_MD5, so the language box must still hold index 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(form->cbo_LANG->itemIndex(), 0);
    // Repeats the chain from tabOrder, this time with real Tab key events, moving on from
    // whichever widget holds focus.
    for (QWidget* next : {static_cast<QWidget*>(form->txt_COMPAREMD5), static_cast<QWidget*>(form->cbo_LANG),
                          static_cast<QWidget*>(form->cb_STAYONTOP)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), next);
    }
}

void TestMainWindow::constructorFailureEndsStartUp()
{
    // Without its pictures the window cannot be built: the entry shows the
    // error box and ends with 0, and nothing names the freed window.
    QTemporaryDir appDir;
    QTemporaryDir noPictures;
    // Gives the program a fresh folder, with a trailing separator, so that no settings file from
    // an earlier test is read.
    AppDir = QDir::toNativeSeparators(appDir.path()) + QDir::separator();
    CurrentFile = Bytes(AppDir);
    // Points the picture lookup at an empty folder, so the first picture the form asks for cannot
    // be found.
    Tfrm_MAIN::SetPictureFolder(noPictures.path() + QLatin1Char('/'));
    MessageBox::takeRecords();
    // Should the window come up after all, the test ends instead of hanging.
    QTimer::singleShot(0, [] {
        if (frm_MAIN)
            frm_MAIN->close();
    });
    const int result = QuarvelMain(*Application);
    // Reset before any QCOMPARE, because a failing check returns at once and would otherwise leave
    // later tests without pictures.
    Tfrm_MAIN::SetPictureFolder(QString());
    QCOMPARE(result, 0);
    QCOMPARE(frm_MAIN, nullptr);
    const auto boxes = MessageBox::takeRecords();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Resource w_bar.bmp not found."));
    QCOMPARE(boxes[0].caption, QStringLiteral("Quarvel"));
    // Compared as a whole value, so no flag bit beyond IconError may be set.
    QCOMPARE(boxes[0].flags, unsigned(MessageBox::IconError));

    // The pictures back, a window can be made again.
    MainWindowFixture again;
    QCOMPARE(frm_MAIN, again.form.get());
}

void TestMainWindow::realMessageBox_data()
{
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    // Caption and flags are independent: the icon follows the flags alone, and the caption is
    // shown as given, even a German one.
    QTest::newRow("warning") << unsigned(MessageBox::IconWarning) << "Warning" << int(QMessageBox::Warning);
    QTest::newRow("information") << unsigned(MessageBox::IconInformation) << "Information"
                                 << int(QMessageBox::Information);
    QTest::newRow("error") << unsigned(MessageBox::IconError) << "Quarvel" << int(QMessageBox::Critical);
    QTest::newRow("German caption") << unsigned(MessageBox::IconWarning) << "Fehler" << int(QMessageBox::Warning);
}

void TestMainWindow::realMessageBox()
{
    QFETCH(unsigned, flags);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    // Turns recording off, so Show puts up a real QMessageBox and runs its modal loop.
    MessageBox::setRecording(false);
    QString title;
    QString text;
    int shownIcon = -1;
    QList<QAbstractButton*> buttons;
    bool okIsTheButton = false;
    // Fires once the modal loop is running. It waits for the box, copies what it shows into
    // locals, then presses OK to end the loop. The values are only compared after Show returns,
    // because a QCOMPARE inside the lambda would return from the lambda, not from the test.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        QTRY_VERIFY(box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        title = box->windowTitle();
        text = box->text();
        shownIcon = int(box->icon());
        buttons = box->buttons();
        okIsTheButton = box->buttons().size() == 1 && box->standardButton(box->buttons()[0]) == QMessageBox::Ok;
        box->button(QMessageBox::Ok)->click();
    });
    MessageBox::Show(QStringLiteral("Some text"), caption, flags);
    // Restored before the comparisons, so a failing check cannot leave recording off for later
    // tests.
    MessageBox::setRecording(true);
    QCOMPARE(title, caption);
    QCOMPARE(text, QStringLiteral("Some text"));
    QCOMPARE(shownIcon, icon);
    QCOMPARE(buttons.size(), 1);
    QVERIFY(okIsTheButton);
}

void TestMainWindow::accessibleNames_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("lampEqual");
    QTest::addColumn<QString>("lampNotEqual");
    QTest::newRow("English") << 0 << QStringLiteral("equal") << QStringLiteral("not equal");
    QTest::newRow("German") << 1 << QStringLiteral("identisch") << QStringLiteral("nicht identisch");
}

void TestMainWindow::accessibleNames()
{
    // Controls without words of their own are named by their hints, in the
    // language shown; the title bar's pictures are buttons that can be pressed.
    QFETCH(int, lang);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->ChangeLanguage(lang);
    const QList<QWidget*> named = {form->cmd_OPEN,   form->cmd_REFRESH,   form->cmd_SAVE,  form->cmd_COPY,
                                   form->cmd_INSERT, form->cmd_HELP,      form->cmd_ABOUT, form->cmd_EXIT,
                                   form->txt_MD5,    form->txt_COMPAREMD5};
    for (QWidget* control : named) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        QVERIFY(a);
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
        // The accessible name must equal the tooltip in the language just switched to.
        QCOMPARE(a->text(QAccessible::Name), control->toolTip());
    }
    // The check box keeps its own caption.
    QCOMPARE(QAccessible::queryAccessibleInterface(form->cb_STAYONTOP)->text(QAccessible::Name),
             form->cb_STAYONTOP->text());

    bool closed = false;
    bool minimised = false;
    // These lambdas have no receiver object, so the disconnect below, which targets connections to
    // the form, leaves them in place.
    QObject::connect(form->img_W_CLOSE_ON, &TImage::clicked, [&] { closed = true; });
    QObject::connect(form->img_W_MIN_ON, &TImage::clicked, [&] { minimised = true; });
    for (auto [picture, pressed] :
         {std::pair{form->img_W_CLOSE_ON, &closed}, std::pair{form->img_W_MIN_ON, &minimised}}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picture);
        QCOMPARE(a->role(), QAccessible::Button);
        QVERIFY(!picture->toolTip().isEmpty());
        QCOMPARE(a->text(QAccessible::Name), picture->toolTip());
        QVERIFY(a->actionInterface());
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Pressed through the interface, the picture's click handler runs.
        QObject::disconnect(picture, &TImage::clicked, form, nullptr);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(*pressed);
    }

    // The lamp says what its colour says, in the language shown, and says it
    // anew when the language changes under a lit lamp.
    QFETCH(QString, lampEqual);
    QFETCH(QString, lampNotEqual);
    const auto lampSays = [form] {
        return QAccessible::queryAccessibleInterface(form->img_STAT0)->text(QAccessible::Description);
    };
    // Before any comparison the lamp reports neutral.
    QCOMPARE(lampSays(), QStringLiteral("neutral"));
    form->txt_COMPAREMD5->setText(QStringLiteral("x"));
    // The compare field holds "x" while txt_MD5 is empty, so the sums differ. After clearing, both
    // are empty and count as equal.
    form->cmd_COMPAREClick();
    QCOMPARE(lampSays(), lampNotEqual);
    form->txt_COMPAREMD5->clear();
    form->cmd_COMPAREClick();
    QCOMPARE(lampSays(), lampEqual);
    // 1 - lang flips 0 to 1 and 1 to 0, changing the language under the lit lamp.
    form->ChangeLanguage(1 - lang);
    QVERIFY(lampSays() != lampEqual);
    form->ChangeLanguage(lang);
    QCOMPARE(lampSays(), lampEqual);
    // Editing the compare field alone, with no compare click, sets the lamp back to neutral.
    form->txt_COMPAREMD5->setText(QStringLiteral("y"));
    QCOMPARE(lampSays(), QStringLiteral("neutral"));
    // Drops any message boxes recorded during the compares, so they do not reach the next test.
    MessageBox::takeRecords();
}

namespace
{
// True when a lies above b among their common parent's children.
bool isAbove(QWidget* a, QWidget* b)
{
    const QObjectList& kids = a->parentWidget()->children();
    return kids.indexOf(a) > kids.indexOf(b);
}
} // namespace

void TestMainWindow::stacking()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    QVERIFY(isAbove(form->img_W_CLOSE_OFF, form->img_W_CLOSE_ON));
    QVERIFY(isAbove(form->img_W_MIN_OFF, form->img_W_MIN_ON));
    QVERIFY(isAbove(form->img_STAT0, form->img_STAT1));
    QVERIFY(isAbove(form->img_STAT0, form->img_STAT2));
    QVERIFY(isAbove(form->lbl_TITLE, form->img_W_BAR));
    QVERIFY(isAbove(form->img_QRVL_ICON, form->img_W_BAR));
    QVERIFY(isAbove(form->img_W_BAR, form->Shape3));
    QVERIFY(isAbove(form->lbl_FILEDATA, form->Shape1));
    // The two panels are siblings under pan_MAIN.
    QVERIFY(isAbove(form->pan_TOP, form->pan_BOTTOM));
    // Every widget child of pan_TOP must lie below the processing panel; children that are not
    // widgets are skipped.
    for (QObject* o : form->pan_TOP->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w != form->pan_PROCESSING)
            QVERIFY2(isAbove(form->pan_PROCESSING, w), qPrintable(w->objectName()));
    }
    // A lamp brought to the front still lies under the processing notice.
    Tfrm_MAIN::BringToFront(form->img_STAT2);
    QVERIFY(isAbove(form->img_STAT2, form->img_STAT0));
    QVERIFY(isAbove(form->pan_PROCESSING, form->img_STAT2));
    QVERIFY(isAbove(form->txt_MD5, form->img_STAT2));
}

void TestMainWindow::hover_data()
{
    // Each row: the pointer moves over these controls in turn; then the
    // visibility of the close and minimise OFF pictures.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<bool>("closeOffVisible");
    QTest::addColumn<bool>("minOffVisible");
    QTest::newRow("start") << QStringList{} << true << true;
    QTest::newRow("over close") << QStringList{"img_W_CLOSE_OFF"} << false << true;
    QTest::newRow("over minimise") << QStringList{"img_W_MIN_OFF"} << true << false;
    // The pointer ends over the minimise picture, so the close picture is shown again and only
    // minimise stays hot.
    QTest::newRow("both, bar between") << QStringList{"img_W_CLOSE_OFF", "img_W_BAR", "img_W_MIN_OFF"} << true << false;
    QTest::newRow("close, then bar") << QStringList{"img_W_CLOSE_OFF", "img_W_BAR"} << true << true;
    QTest::newRow("close, then top panel") << QStringList{"img_W_CLOSE_OFF", "pan_TOP"} << true << true;
    // Moving onto the title, the icon or the bottom panel leaves the close picture hot; only the
    // bar and the top panel reset it.
    QTest::newRow("close, then title") << QStringList{"img_W_CLOSE_OFF", "lbl_TITLE"} << false << true;
    QTest::newRow("close, then icon") << QStringList{"img_W_CLOSE_OFF", "img_QRVL_ICON"} << false << true;
    QTest::newRow("close, then bottom panel") << QStringList{"img_W_CLOSE_OFF", "pan_BOTTOM"} << false << true;
    QTest::newRow("min, then a label in the top panel") << QStringList{"img_W_MIN_OFF", "lbl_HASH1"} << true << false;
}

void TestMainWindow::hover()
{
    QFETCH(QStringList, path);
    QFETCH(bool, closeOffVisible);
    QFETCH(bool, minOffVisible);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    for (const QString& name : path) {
        QWidget* w = child(form, name);
        QVERIFY(w);
        // A free corner of a panel, where none of its children lies.
        const QPoint at = qobject_cast<TPanel*>(w) ? QPoint(w->width() - 6, w->height() - 6) : centreOf(w);
        QTest::mouseMove(w, at);
        // Sent straight to the widget as well, so its own move handling sees the pointer over it.
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QCOMPARE(form->img_W_CLOSE_OFF->isVisibleTo(form), closeOffVisible);
    QCOMPARE(form->img_W_MIN_OFF->isVisibleTo(form), minOffVisible);
    // Hovering swaps only the OFF pictures; the ON pictures beneath them stay visible throughout.
    QVERIFY(form->img_W_CLOSE_ON->isVisibleTo(form));
    QVERIFY(form->img_W_MIN_ON->isVisibleTo(form));
}

void TestMainWindow::minimiseLeavesButtonNormal()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Called directly to put the minimise button in its hot state, with the OFF picture hidden,
    // before the click.
    form->img_W_MIN_OFFMouseMove();
    QVERIFY(!form->img_W_MIN_OFF->isVisibleTo(form));
    QTest::mouseClick(form->img_W_MIN_ON, Qt::LeftButton, {}, centreOf(form->img_W_MIN_ON));
    QVERIFY(form->img_W_MIN_OFF->isVisibleTo(form));
    // Polled, because the window reaches the minimised state only after the click has been
    // handled.
    QTRY_VERIFY(form->isMinimized() || form->windowState().testFlag(Qt::WindowMinimized));
}

void TestMainWindow::onlyLeftButtonMoves_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("bar, left") << "img_W_BAR" << int(Qt::LeftButton) << true;
    QTest::newRow("title, left") << "lbl_TITLE" << int(Qt::LeftButton) << true;
    QTest::newRow("bar, right") << "img_W_BAR" << int(Qt::RightButton) << false;
    QTest::newRow("bar, middle") << "img_W_BAR" << int(Qt::MiddleButton) << false;
    QTest::newRow("title, right") << "lbl_TITLE" << int(Qt::RightButton) << false;
    // A left press on the icon or on the close picture must not start a drag.
    QTest::newRow("icon, left") << "img_QRVL_ICON" << int(Qt::LeftButton) << false;
    QTest::newRow("close picture, left") << "img_W_CLOSE_OFF" << int(Qt::LeftButton) << false;
}

void TestMainWindow::onlyLeftButtonMoves()
{
    QFETCH(QString, control);
    QFETCH(int, button);
    QFETCH(bool, moves);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    // Starting at (100, 100), any change of position counts as a move.
    form->move(100, 100);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QWidget* w = child(form, control);
    const auto b = Qt::MouseButton(button);
    const QPoint at = centreOf(w);
    QTest::mousePress(w, b, {}, at);
    const QPoint target = w->mapToGlobal(at) + QPoint(40, 30);
    QCursor::setPos(target);
    // Reported the way Qt reports a drag: the button that changed is NoButton and the held buttons
    // are b.
    QMouseEvent drag(QEvent::MouseMove, w->mapFromGlobal(target), target, Qt::NoButton, b, Qt::NoModifier);
    QApplication::sendEvent(w, &drag);
    QTest::mouseRelease(w, b, {}, w->mapFromGlobal(target));
    QCOMPARE(form->pos() != QPoint(100, 100), moves);
}

void TestMainWindow::fallbackMoveFollowsPointer()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->move(50, 60);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QWidget* bar = form->img_W_BAR;
    // With the form at (50, 60), each step puts the pointer 10, 5 past the press point as mapped
    // from the bar after the previous step. The window moves with it and keeps the pressed spot
    // under the pointer, adding 10, 5 per step: three steps give (80, 75). The cursor's earlier 7,
    // 3 offset must not count.
    const QPoint at(200, 10);
    // The pointer has moved on by the time the press is handled: the drag
    // still counts from where the button went down.
    QCursor::setPos(bar->mapToGlobal(at) + QPoint(7, 3));
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    for (int step = 1; step <= 3; ++step) {
        const QPoint global = bar->mapToGlobal(at) + QPoint(10, 5);
        QMouseEvent drag(QEvent::MouseMove, bar->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &drag);
    }
    QCOMPARE(form->pos(), QPoint(80, 75));
    // Released where the cursor lies, which ends the drag.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(QCursor::pos()));
    // Released: moves no longer drag the window.
    const QPoint global = bar->mapToGlobal(at) + QPoint(50, 50);
    QMouseEvent after(QEvent::MouseMove, bar->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &after);
    QCOMPARE(form->pos(), QPoint(80, 75));
}

void TestMainWindow::closeButtons_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("exit button") << "cmd_EXIT";
    QTest::newRow("close picture") << "img_W_CLOSE_ON";
}

void TestMainWindow::closeButtons()
{
    QFETCH(QString, control);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Hovering over the close OFF picture hides it, leaving the ON picture beneath to take the
    // click.
    form->img_W_CLOSE_OFFMouseMove(); // the close picture is hot, so the ON picture takes the click
    QWidget* w = child(form, control);
    QTest::mouseClick(w, Qt::LeftButton, {}, centreOf(w));
    // Polled, because the window may close only after the click event has been handled.
    QTRY_VERIFY(!form->isVisible());
    // Closing wrote the settings beside the program.
    QVERIFY(QFile::exists(f.path(QStringLiteral("qrvl.ini"))));
}

void TestMainWindow::dropsAccepted()
{
    // Starting from a settings file with StayOnTop=0, the window begins without stay-on-top, so
    // the switch below actually changes it.
    QByteArray settings("[Settings]\nStayOnTop=0\n");
    MainWindowFixture f(settings);
    Tfrm_MAIN* form = f.form.get();
    QVERIFY(!form->StayOnTop());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(form->acceptDrops());
    // After turning stay-on-top on, the window must still be visible and still accept drops.
    form->SetStayOnTop(true);
    QVERIFY(form->isVisible());
    QVERIFY(form->acceptDrops());
}

// The rule these rows pin down: a message gets a final dot unless it is empty or already ends in
// '.', '!' or ','. A slash is followed by a dot like any letter.
void TestMainWindow::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Disk full"
                            << "Disk full.";
    QTest::newRow("dot") << "Done."
                         << "Done.";
    QTest::newRow("bang") << "Oops!"
                          << "Oops!";
    QTest::newRow("slash") << "path/"
                           << "path/.";
    QTest::newRow("comma") << "a,"
                           << "a,";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMainWindow::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(TApplication::ExceptionBoxText(message), shown);
}

void TestMainWindow::exceptionInHandlerShowsBox()
{
    MessageBox::takeRecords();
    QObject target;
    bool ran = false;
    // Both throw from slots on the same object at 0 ms. The standard exception's what() text
    // becomes the box text with a dot added. The int, which carries no text, gives an empty box.
    QTimer::singleShot(0, &target, [] { throw std::runtime_error("Broken"); });
    QTimer::singleShot(0, &target, [] { throw 42; });
    QTimer::singleShot(5, &target, [&ran] { ran = true; });
    // The 5 ms slot still runs after the two throwing slots, so the event loop survives each
    // thrown exception.
    QTRY_VERIFY(ran); // the loop goes on after each box
    const auto boxes = MessageBox::takeRecords();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].text, QStringLiteral("Broken."));
    QCOMPARE(boxes[0].caption, QStringLiteral("Quarvel"));
    QCOMPARE(boxes[0].flags, unsigned(MessageBox::IconError));
    // Only the caption is compared for the int throw; its flags are not checked.
    QCOMPARE(boxes[1].text, QString());
    QCOMPARE(boxes[1].caption, QStringLiteral("Quarvel"));
}

QUARVEL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
