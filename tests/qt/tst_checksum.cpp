// The checksum workflow in the window: choosing and dropping files, the
// checksum, copy, insert, compare with the lamp, and saving checksum files.
#include "GuiTestSupport.h"
#include "ReferenceTexts.h"
#include "NativeText.h"

#include "FileDialog.h"
#include "ShortenPath.h"
#include "TFlatButton.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TickCount.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QCryptographicHash>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>
#include <QWindow>
#include <QTimer>

#include <fstream>

// Qt Test runs each private slot below as a test function, in the order declared; init runs before
// every one of them, and a slot whose name ends in _data supplies the table rows that the slot of
// the same name without the suffix reads through QFETCH.
class TestChecksum final : public QObject
{
    Q_OBJECT

private slots:
    // Empties the message box records before each test, so a box left over from the test before
    // cannot be counted by onlyBox or by an isEmpty check.
    void init();
    void mainPath();
    void compare_data();
    void compare();
    void lampFollowsChanges();
    void failedComputation();
    void germanBoxes();
    void sizeTexts_data();
    void sizeTexts();
    void sizeOverTwoGiB();
    void dialogCancelChangesNothing();
    void dialogStartsInFolderOfCurrentFile();
    void realDialogReturnsTypedName();
    void drops_data();
    void drops();
    void dropWithoutLocalFileChangesNothing();
    void namesThatAreNotUtf8();
    void saveFailure();
    void refreshDuringPumpEndsWithRightChecksum();
    void refreshAfterChangeOnDisk();
    void pathLimitsOfDialogAndDrop_data();
    void pathLimitsOfDialogAndDrop();
    void noticeShownWhileThePumpRuns();
    void pumpTurnsUntilTheTickCountSaysTwenty();
    void clipboardEdges_data();
    void clipboardEdges();
};

namespace
{
// The reference checksum comes from Qt's own MD5, not from the window, as 32 lower-case hex
// digits; compare_data relies on that case when it builds its upper-case row.
QString md5Of(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

// A failed open or a short write ends the whole run through qFatal, not just one test, because
// every check after it depends on the file. The path is returned so that a call can be nested
// inside openThroughDialog or QUrl::fromLocalFile.
QString writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The lamp that is seen: the one lying on top of the three.
QString frontLamp(Tfrm_MAIN* form)
{
    // A widget's children list is its stacking order: a later entry is drawn over an earlier one,
    // and raising a widget moves it to the end, so the highest index is the lamp that can be seen.
    const QObjectList& kids = form->pan_TOP->children();
    QWidget* lamps[] = {form->img_STAT0, form->img_STAT1, form->img_STAT2};
    QWidget* top = lamps[0];
    for (QWidget* lamp : lamps) {
        // indexOf gives -1 for a lamp that is not a child of pan_TOP, so such a lamp never wins
        // over one that is.
        if (kids.indexOf(lamp) > kids.indexOf(top))
            top = lamp;
    }
    return top->objectName();
}

void openThroughDialog(Tfrm_MAIN* form, const QString& path)
{
    // The next file dialog returns this name instead of asking the user; the tests pass an empty
    // QString where the dialog is cancelled.
    FileDialog::setNextFileName(path);
    form->cmd_OPENClick();
}

// Drops arrive at the native window, as a drag from another program would.
void drop(Tfrm_MAIN* form, const QMimeData& mime)
{
    // windowHandle() is null until the native window exists, and winId() creates it, so without
    // this line the events below would be sent to no window.
    form->winId();
    const QPoint at(100, 100);
    // A drag-enter goes first and the drop second, in the order a real drag delivers them; both
    // use the same point and copy action.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->windowHandle(), &enter);
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->windowHandle(), &dropped);
}

void drop(Tfrm_MAIN* form, const QList<QUrl>& urls)
{
    // The mime data stays on the stack only while the call runs; sendEvent delivers synchronously.
    // The window may still finish the drop later, which is why the tests check drop results with
    // QTRY_COMPARE or drainPostedEvents.
    QMimeData mime;
    mime.setUrls(urls);
    drop(form, mime);
}

// A drop whose uri-list holds exactly these bytes.
void dropUriList(Tfrm_MAIN* form, const QByteArray& list)
{
    // Setting the raw uri-list bytes, rather than setUrls, keeps bytes that are not valid UTF-8
    // exactly as written.
    QMimeData mime;
    mime.setData(QStringLiteral("text/uri-list"), list);
    drop(form, mime);
}

// The one box shown since the last look; any other count fails the test.
MessageBox::Record onlyBox()
{
    // takeRecords also empties the record list, so every call sees only the boxes shown since the
    // one before.
    const auto boxes = MessageBox::takeRecords();
    if (boxes.size() != 1) {
        const QByteArray why = "expected one message box, got " + QByteArray::number(boxes.size());
        // qFail only records the failure and this function still returns; with no box at all it
        // returns an empty Record, so the caller's comparisons run against empty fields instead of
        // reading past the list.
        QTest::qFail(why.constData(), __FILE__, __LINE__);
    }
    return boxes.isEmpty() ? MessageBox::Record{} : boxes.constFirst();
}

// Returns once every event posted so far (a queued drop among them) has run.
bool drainPostedEvents()
{
    // A zero-delay single shot is posted behind every event already queued, so once it has run,
    // those events have run too; after 5000 ms qWaitFor gives false and the caller's QVERIFY
    // fails.
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    return QTest::qWaitFor([&reached] { return reached; }, 5000);
}
} // namespace

void TestChecksum::init()
{
    MessageBox::takeRecords();
}

// The whole path in one window: a file of 43 bytes (the pangram's length) is opened, its checksum
// is copied and inserted, it is saved twice, and the box that confirms the save is checked.
void TestChecksum::mainPath()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    const QByteArray data("The quick brown fox jumps over the lazy dog");
    const QString file = writeFile(f.path(QStringLiteral("setup.exe")), data);

    openThroughDialog(form, file);
    QCOMPARE(form->txt_MD5->text(), md5Of(data));
    QCOMPARE(form->lbl_FILESIZE2->caption(), QStringLiteral("43 Bytes"));
    // A name chosen in the dialog is shown shortened to 35 characters; a dropped one uses 32, as
    // pathLimitsOfDialogAndDrop shows.
    QCOMPARE(form->lbl_FILE->caption(),
             QString::fromStdString(ShortenPath(QDir::toNativeSeparators(file).toStdString(), 35)));
    // CurrentFile holds the path in native separators and in the file system's encoding, so it is
    // converted back before it is compared.
    QCOMPARE(FromNative(CurrentFile), QDir::toNativeSeparators(file));
    QVERIFY(form->cmd_COPY->isEnabled() && form->cmd_SAVE->isEnabled() && form->cmd_REFRESH->isEnabled());
    QVERIFY(form->cmd_COMPARE->isEnabled() && form->cmd_INSERT->isEnabled());
    QVERIFY(!form->pan_PROCESSING->isVisibleTo(form));
    QCOMPARE(frontLamp(form), QStringLiteral("img_STAT0"));
    QVERIFY(MessageBox::takeRecords().isEmpty());

    // Copy puts exactly the checksum on the clipboard; insert replaces the compare field.
    QGuiApplication::clipboard()->clear();
    form->cmd_COPYClick();
    QCOMPARE(QGuiApplication::clipboard()->text(), md5Of(data));
    form->txt_COMPAREMD5->setText(QStringLiteral("old text"));
    form->cmd_INSERTClick();
    QCOMPARE(form->txt_COMPAREMD5->text(), md5Of(data));

    // Saving twice gives two identical lines in the checksum file beside the file.
    form->cmd_SAVEClick();
    form->cmd_SAVEClick();
    const QString target = f.path(QStringLiteral("setup.md5"));
    QFile md5File(target);
    QVERIFY(md5File.open(QIODevice::ReadOnly));
    const QByteArray line = md5Of(data).toLatin1() + "  setup.exe\r\n";
    // Each save appends one line (hex checksum, two blanks, the bare file name, CRLF), so the
    // second save doubles the content and does not replace it.
    QCOMPARE(md5File.readAll(), line + line);
    const auto boxes = MessageBox::takeRecords();
    QCOMPARE(boxes.size(), 2);
    // The box shows the reference text, a line break, then the checksum file's path shortened to
    // 50 characters.
    const QString shown = QString::fromStdString(ShortenPath(QDir::toNativeSeparators(target).toStdString(), 50));
    QCOMPARE(boxes[0].text, QString::fromUtf8(ReferenceMessage(refFileCreated, 0)) + QLatin1Char('\n') + shown);
    QCOMPARE(boxes[0].caption, QStringLiteral("Finished"));
    QCOMPARE(boxes[0].flags, unsigned(MessageBox::IconInformation));
}

void TestChecksum::compare_data()
{
    QTest::addColumn<QString>("checksum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("equal");
    // The rows show that the comparison ignores letter case but not blanks: both blank rows have
    // 32 characters yet count as different, and two empty fields count as equal.
    const QString sum = md5Of("abc");
    QTest::newRow("same") << sum << sum << true;
    QTest::newRow("capitals") << sum << sum.toUpper() << true;
    QTest::newRow("leading blank") << sum << QLatin1Char(' ') + sum.left(31) << false;
    QTest::newRow("trailing blank") << sum << sum.left(31) + QLatin1Char(' ') << false;
    QTest::newRow("shorter") << sum << sum.left(31) << false;
    QTest::newRow("other") << sum << md5Of("abd") << false;
    QTest::newRow("both empty") << QString() << QString() << true;
}

void TestChecksum::compare()
{
    QFETCH(QString, checksum);
    QFETCH(QString, typed);
    QFETCH(bool, equal);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->txt_MD5->setText(checksum);
    form->txt_COMPAREMD5->setText(typed);
    QString lampWhenBoxShown;
    // The hook runs at the moment a box is shown, so it captures the lamp that was visible at that
    // instant rather than after the box has closed.
    MessageBox::setHook([&](const MessageBox::Record&) { lampWhenBoxShown = frontLamp(form); });
    form->cmd_COMPAREClick();
    MessageBox::setHook(nullptr);
    const MessageBox::Record box = onlyBox();
    const QString lamp = equal ? QStringLiteral("img_STAT1") : QStringLiteral("img_STAT2");
    QCOMPARE(lampWhenBoxShown, lamp); // the lamp changes before the box
    QCOMPARE(frontLamp(form), lamp);
    QCOMPARE(box.text, QString::fromUtf8(ReferenceMessage(equal ? refHashEqual : refHashNotEqual, 0)));
    QCOMPARE(box.caption, QString::fromUtf8(ReferenceMessage(equal ? refInformation : refWarning, 0)));
    QCOMPARE(box.flags, unsigned(equal ? MessageBox::IconInformation : MessageBox::IconWarning));
}

// The window is shown and exposed so that the key click reaches the focused field as real typing
// would.
void TestChecksum::lampFollowsChanges()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->txt_MD5->setText(md5Of("x"));
    form->txt_COMPAREMD5->setText(md5Of("x"));
    form->cmd_COMPAREClick();
    QCOMPARE(frontLamp(form), QStringLiteral("img_STAT1"));
    form->txt_COMPAREMD5->setFocus();
    // Backspace leaves 31 characters; editing the compare field puts the lamp back to STAT0 before
    // any new compare.
    QTest::keyClick(form->txt_COMPAREMD5, Qt::Key_Backspace);
    QCOMPARE(frontLamp(form), QStringLiteral("img_STAT0"));
    form->cmd_COMPAREClick();
    QCOMPARE(frontLamp(form), QStringLiteral("img_STAT2"));
    form->txt_MD5->clear();
    QCOMPARE(frontLamp(form), QStringLiteral("img_STAT0"));
    // A language switch changes neither the lamp nor the fields.
    form->cmd_COMPAREClick();
    const QString lamp = frontLamp(form);
    // Index 1 selects German; cbo_LANGClick applies the switch, and the rows of this test show
    // that it leaves the fields and the lamp alone.
    form->cbo_LANG->setItemIndex(1);
    form->cbo_LANGClick();
    QCOMPARE(frontLamp(form), lamp);
    QCOMPARE(form->txt_COMPAREMD5->text(), md5Of("x").left(31));
    MessageBox::takeRecords();
}

// After a success and a matching compare, a computation on a missing file shows one error box,
// empties the checksum, resets the lamp and disables copy and save, but keeps refresh, compare and
// insert enabled with CurrentFile still pointing at the missing file.
void TestChecksum::failedComputation()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    openThroughDialog(form, writeFile(f.path(QStringLiteral("good.bin")), "data"));
    QVERIFY(form->cmd_SAVE->isEnabled());
    form->txt_COMPAREMD5->setText(form->txt_MD5->text());
    form->cmd_COMPAREClick();
    MessageBox::takeRecords();

    CurrentFile = ToNative(f.path(QStringLiteral("missing.bin")));
    form->GetMD5();
    const MessageBox::Record box = onlyBox();
    QCOMPARE(box.text, QString::fromUtf8(ReferenceMessage(refChecksumFailed, 0)));
    QCOMPARE(box.caption, QStringLiteral("Error"));
    QCOMPARE(box.flags, unsigned(MessageBox::IconWarning));
    QCOMPARE(form->txt_MD5->text(), QString());
    QCOMPARE(frontLamp(form), QStringLiteral("img_STAT0"));
    QVERIFY(!form->pan_PROCESSING->isVisibleTo(form));
    QVERIFY(!form->cmd_COPY->isEnabled());
    QVERIFY(!form->cmd_SAVE->isEnabled());
    QVERIFY(form->cmd_REFRESH->isEnabled()); // a refresh tries the same file again
    QVERIFY(form->cmd_COMPARE->isEnabled() && form->cmd_INSERT->isEnabled());
    QCOMPARE(FromNative(CurrentFile), f.path(QStringLiteral("missing.bin")));

    // The very first computation failing still enables compare and insert.
    MainWindowFixture fresh;
    CurrentFile = ToNative(fresh.path(QStringLiteral("missing.bin")));
    fresh.form->GetMD5();
    QVERIFY(fresh.form->cmd_COMPARE->isEnabled());
    QVERIFY(!fresh.form->cmd_REFRESH->isEnabled());
    MessageBox::takeRecords();
}

void TestChecksum::germanBoxes()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    // Only the index is set, without cbo_LANGClick, and the boxes are already German; index -1
    // later falls back to the English texts.
    form->cbo_LANG->setItemIndex(1);
    form->txt_MD5->setText(md5Of("a"));
    form->txt_COMPAREMD5->setText(md5Of("b"));
    form->cmd_COMPAREClick();
    MessageBox::Record box = onlyBox();
    QCOMPARE(box.text, QStringLiteral("Die Prüfsummen sind NICHT identisch!"));
    QCOMPARE(box.caption, QStringLiteral("Warnung"));
    CurrentFile = ToNative(f.path(QStringLiteral("missing")));
    form->GetMD5();
    box = onlyBox();
    QCOMPARE(box.text, QStringLiteral("Die Prüfsumme konnte nicht erstellt werden!"));
    QCOMPARE(box.caption, QStringLiteral("Fehler"));
    // No language selected: the English texts.
    form->cbo_LANG->setItemIndex(-1);
    form->cmd_COMPAREClick();
    QCOMPARE(onlyBox().caption, QStringLiteral("Warning"));
}

// Below 1024 the dialog says "Bytes" and a drop says "Byte"; from 1024 both show whole kilobytes
// rounded down, so 2047 / 1024 gives 1 KB and 1048576 / 1024 gives 1024 KB.
void TestChecksum::sizeTexts_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("fromDialog");
    QTest::addColumn<QString>("fromDrop");
    QTest::newRow("0") << 0 << "0 Bytes"
                       << "0 Byte";
    QTest::newRow("1023") << 1023 << "1023 Bytes"
                          << "1023 Byte";
    QTest::newRow("1024") << 1024 << "1 KB"
                          << "1 KB";
    QTest::newRow("2047") << 2047 << "1 KB"
                          << "1 KB";
    QTest::newRow("1 MiB") << 1048576 << "1024 KB"
                           << "1024 KB";
}

void TestChecksum::sizeTexts()
{
    QFETCH(int, size);
    QFETCH(QString, fromDialog);
    QFETCH(QString, fromDrop);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    const QByteArray data(size, 'q');
    const QString file = writeFile(f.path(QStringLiteral("sized.bin")), data);
    openThroughDialog(form, file);
    QCOMPARE(form->lbl_FILESIZE2->caption(), fromDialog);
    drop(form, {QUrl::fromLocalFile(file)});
    // The drop may finish after the event has been sent, so QTRY_COMPARE retries until the caption
    // changes or its time runs out.
    QTRY_COMPARE(form->lbl_FILESIZE2->caption(), fromDrop);
    QTRY_COMPARE(form->txt_MD5->text(), md5Of(data));
}

void TestChecksum::sizeOverTwoGiB()
{
    // A sparse file of 3 GiB: the size reads as 64 bits, never negative; the
    // checksum is that of GNU md5sum over 3 GiB of zeros.
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    QFile file(f.path(QStringLiteral("sparse.img")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 3 << 30 is 3221225472 bytes, past the largest signed 32-bit value (2147483647); resize
    // extends the file with zeros without writing them, and QSKIP marks the test skipped instead
    // of failed where that is not possible.
    if (!file.resize(qint64(3) << 30))
        QSKIP("the file system cannot hold a sparse 3 GiB file");
    file.close();
    openThroughDialog(form, file.fileName());
    // 3221225472 / 1024 = 3145728, so the size read in 64 bits comes out whole and positive.
    QCOMPARE(form->lbl_FILESIZE2->caption(), QStringLiteral("3145728 KB"));
    QCOMPARE(form->txt_MD5->text(), QStringLiteral("c698c87fb53058d493492b61f4c74189"));
}

void TestChecksum::dialogCancelChangesNothing()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    const QString file = writeFile(f.path(QStringLiteral("a.txt")), "a");
    openThroughDialog(form, file);
    const QString sum = form->txt_MD5->text();
    const QString shown = form->lbl_FILE->caption();
    // With an empty name the checksum, the caption and CurrentFile all keep the values of the
    // earlier opening.
    openThroughDialog(form, QString()); // cancelled
    QCOMPARE(form->txt_MD5->text(), sum);
    QCOMPARE(form->lbl_FILE->caption(), shown);
    QCOMPARE(FromNative(CurrentFile), QDir::toNativeSeparators(file));
}

void TestChecksum::dialogStartsInFolderOfCurrentFile()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    openThroughDialog(form, QString());
    // The first dialog starts in AppDir. After a file in "other" is dropped and the language is
    // switched, the next dialog starts in that file's folder, given with a trailing separator, and
    // its title and filter follow the new language.
    QCOMPARE(FileDialog::lastDirectory(), FromNative(AppDir));
    QCOMPARE(FileDialog::lastTitle(), QString::fromUtf8(ReferenceText("OpenDialog1.Title", 0)));
    // The filter takes the form description, "|", pattern.
    QCOMPARE(FileDialog::lastFilter(), QStringLiteral("All files (*.*)|*.*"));
    QDir(f.dir.path()).mkdir(QStringLiteral("other"));
    const QString file = writeFile(f.path(QStringLiteral("other/b.txt")), "b");
    drop(form, {QUrl::fromLocalFile(file)});
    QTRY_COMPARE(FromNative(CurrentFile), QDir::toNativeSeparators(file));
    form->cbo_LANG->setItemIndex(1);
    form->cbo_LANGClick();
    openThroughDialog(form, QString());
    QCOMPARE(FileDialog::lastDirectory(),
             QDir::toNativeSeparators(f.path(QStringLiteral("other"))) + QDir::separator());
    QCOMPARE(FileDialog::lastTitle(), QStringLiteral("Datei laden"));
    QCOMPARE(FileDialog::lastFilter(), QStringLiteral("Alle Dateien (*.*)|*.*"));
}

void TestChecksum::realDialogReturnsTypedName()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    const QString typed = f.path(QStringLiteral("not-there.bin"));
    QString seenTitle;
    bool noDotFileListed = false;
    // The zero-delay shot runs inside the modal dialog's own event loop, once the dialog is the
    // active modal widget, and it fills in the name and accepts the dialog as a user would.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A QVERIFY inside the lambda returns only from the lambda, so the checks after
        // cmd_OPENClick are the ones that decide the test.
        QVERIFY(dialog);
        seenTitle = dialog->windowTitle();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        // "*.*" must not hide names without a dot.
        noDotFileListed = dialog->nameFilters().value(0).endsWith(QStringLiteral("(*)"));
        edit->setText(typed);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    form->cmd_OPENClick();
    QCOMPARE(seenTitle, QString::fromUtf8(ReferenceText("OpenDialog1.Title", 0)));
    QVERIFY(noDotFileListed);
    QCOMPARE(FromNative(CurrentFile), QDir::toNativeSeparators(typed));
    // A typed name of a file that does not exist is still taken as CurrentFile; the size shows "-"
    // and the failure box follows.
    QCOMPARE(form->lbl_FILESIZE2->caption(), QStringLiteral("-"));
    QCOMPARE(onlyBox().text, QString::fromUtf8(ReferenceMessage(refChecksumFailed, 0)));
}

void TestChecksum::drops_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("taken");
    // Each file holds its own name as content, so the expected checksum tells which of several
    // dropped files was hashed; with three files it is the first URL.
    QTest::newRow("one") << QStringList{"one.txt"} << "one.txt";
    QTest::newRow("three: the first") << QStringList{"b.txt", "a.txt", "c.txt"} << "b.txt";
    QTest::newRow("spaces and umlauts") << QStringList{"Größe und Maß.txt"} << "Größe und Maß.txt";
    QTest::newRow("leading dash") << QStringList{"-rf"} << "-rf";
    // A 200-character folder holding a 120-character name, so the full path inside the temporary
    // folder runs past 300 characters.
    const QString deep = QString(200, QLatin1Char('d')) + QLatin1Char('/') + QString(120, QLatin1Char('f'));
    QTest::newRow("path over 300 characters") << QStringList{deep} << deep;
}

void TestChecksum::drops()
{
    QFETCH(QStringList, names);
    QFETCH(QString, taken);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    QList<QUrl> urls;
    for (const QString& name : names) {
        // Creates the subfolder for the deep row before the file is written; for the other rows it
        // is the fixture's folder, which already exists.
        QDir().mkpath(QFileInfo(f.path(name)).path());
        urls << QUrl::fromLocalFile(writeFile(f.path(name), name.toUtf8()));
    }
    drop(form, urls);
    QTRY_COMPARE(form->txt_MD5->text(), md5Of(taken.toUtf8()));
    QCOMPARE(FromNative(CurrentFile), QDir::toNativeSeparators(f.path(taken)));
    QCOMPARE(form->lbl_FILE->caption(),
             QString::fromStdString(ShortenPath(QDir::toNativeSeparators(f.path(taken)).toStdString(), 32)));
}

void TestChecksum::dropWithoutLocalFileChangesNothing()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    // A URL that is not a local file gives no box and changes neither the caption nor CurrentFile;
    // since nothing changes, there is nothing for QTRY to wait on, and drainPostedEvents lets a
    // queued drop run first.
    drop(form, {QUrl(QStringLiteral("https://example.org/file.iso"))});
    QVERIFY(drainPostedEvents());
    QCOMPARE(form->lbl_FILE->caption(), QStringLiteral("-"));
    QCOMPARE(CurrentFile, AppDir);
    QVERIFY(MessageBox::takeRecords().isEmpty());

    // A dropped folder: no size, and the checksum box.
    drop(form, {QUrl::fromLocalFile(f.dir.path())});
    QTRY_COMPARE(form->lbl_FILESIZE2->caption(), QStringLiteral("-"));
    QCOMPARE(MessageBox::takeRecords().size(), 1);
}

// "\xFF\xFE" is no UTF-8 and reads as two U+FFFD, the decoy's name.
void TestChecksum::namesThatAreNotUtf8()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    // Declared after the fixture, so it is destroyed first and removes the folder by its bytes
    // before QTemporaryDir tries to.
    const RawFolderCleanup cleanup{Bytes(f.dir.path())};
    const QByteArray folder = QFile::encodeName(f.dir.path()) + '/';
    const std::string real = (folder + "\xFF\xFEinv.exe").toStdString();
    const QByteArray decoy = folder + "\xEF\xBF\xBD\xEF\xBF\xBDinv.exe";
    std::ofstream(real, std::ios::binary) << "real";
    std::ofstream(decoy.toStdString(), std::ios::binary) << "decoy";

    // The dialog's name reads as both: refused, nothing changes.
    openThroughDialog(form, QFile::decodeName(QByteArray::fromStdString(real)));
    const MessageBox::Record box = onlyBox();
    QCOMPARE(box.text, QString::fromUtf8(ReferenceMessage(refChecksumFailed, 0)));
    QCOMPARE(box.caption, QStringLiteral("Error"));
    QCOMPARE(CurrentFile, AppDir);
    QCOMPARE(form->lbl_FILE->caption(), QStringLiteral("-"));

    // A drop names the file by its bytes: that file is hashed and saved.
    dropUriList(form, "file://" + QByteArray::fromStdString(real).toPercentEncoding("/") + "\r\n");
    QTRY_COMPARE(form->txt_MD5->text(), md5Of("real"));
    QCOMPARE(CurrentFileBytes(), QByteArray::fromStdString(real));
    form->cmd_SAVEClick();
    QCOMPARE(onlyBox().caption, QStringLiteral("Finished"));
    // The checksum file is named from the file's own bytes with .md5 in place of .exe.
    std::ifstream saved(folder.toStdString() + "\xFF\xFEinv.md5", std::ios::binary);
    std::string line;
    QVERIFY(std::getline(saved, line));
    // getline stops at the "\n" of the CRLF, so the "\r" remains at the end of the line.
    QCOMPARE(QByteArray::fromStdString(line), md5Of("real").toLatin1() + "  \xFF\xFEinv.exe\r");
    QVERIFY(!QFile::exists(QFile::decodeName(folder + "\xEF\xBF\xBD\xEF\xBF\xBDinv.md5")));
}

void TestChecksum::saveFailure()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    openThroughDialog(form, writeFile(f.path(QStringLiteral("data.bin")), "payload"));
    // A folder stands where the checksum file would go.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("data.md5")));
    form->cmd_SAVEClick();
    const MessageBox::Record box = onlyBox();
    QCOMPARE(box.text, QString::fromUtf8(ReferenceMessage(refFileNotCreated, 0)));
    QCOMPARE(box.caption, QStringLiteral("Error"));
    QCOMPARE(box.flags, unsigned(MessageBox::IconWarning));
    QVERIFY(form->cmd_SAVE->isEnabled()); // the user can save again
}

// A refresh nested inside a running computation must not let the outer computation overwrite its
// result.
void TestChecksum::refreshDuringPumpEndsWithRightChecksum()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    const QString first = writeFile(f.path(QStringLiteral("first.bin")), "first");
    const QString second = writeFile(f.path(QStringLiteral("second.bin")), "second");
    openThroughDialog(form, first);
    // While the first computation waits for the notice to paint, another file
    // arrives and is computed to its end; then the first goes on with it.
    bool nestedRan = false;
    // With the form as context the shot runs while GetMD5 keeps the event loop turning; it
    // switches CurrentFile and clicks refresh, which computes the second file to its end inside
    // the outer call.
    QTimer::singleShot(0, form, [&] {
        CurrentFile = ToNative(second);
        form->cmd_REFRESH->click();
        nestedRan = true;
    });
    form->GetMD5();
    QVERIFY(nestedRan);
    QCOMPARE(form->txt_MD5->text(), md5Of("second"));
    QVERIFY(!form->pan_PROCESSING->isVisibleTo(form));
    QVERIFY(MessageBox::takeRecords().isEmpty());
}

void TestChecksum::refreshAfterChangeOnDisk()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    const QString file = writeFile(f.path(QStringLiteral("changing.txt")), "before");
    openThroughDialog(form, file);
    form->txt_COMPAREMD5->setText(form->txt_MD5->text());
    form->cmd_COMPAREClick();
    QCOMPARE(frontLamp(form), QStringLiteral("img_STAT1"));
    writeFile(file, "after");
    // The refresh reads the changed content from disk; the new checksum puts the lamp back to
    // STAT0, so the earlier match no longer shows.
    form->cmd_REFRESH->click();
    QCOMPARE(form->txt_MD5->text(), md5Of("after"));
    QCOMPARE(frontLamp(form), QStringLiteral("img_STAT0"));
    MessageBox::takeRecords();
}

void TestChecksum::pathLimitsOfDialogAndDrop_data()
{
    // 33 to 35 characters: whole through the dialog (35), shortened when
    // dropped (32).
    QTest::addColumn<int>("length");
    QTest::newRow("33 characters") << 33;
    QTest::newRow("34 characters") << 34;
    QTest::newRow("35 characters") << 35;
}

void TestChecksum::pathLimitsOfDialogAndDrop()
{
    QFETCH(int, length);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    // A short folder of its own, so the path can be made to measure.
    QTemporaryDir shortDir(QStringLiteral("/tmp/qv-XXXXXX"));
    QVERIFY(shortDir.isValid());
    const QString folder = shortDir.path() + QLatin1Char('/');
    QCOMPARE(folder.size(), 15);
    // The name has length minus 19 'n's plus ".txt"; for 33 that is 14 + 4 = 18 characters, and 15
    // + 18 = 33.
    const QString name = QString(length - 15 - 4, QLatin1Char('n')) + QStringLiteral(".txt");
    const QString path = writeFile(folder + name, "limits");
    QCOMPARE(path.size(), length);

    openThroughDialog(form, path);
    QCOMPARE(form->lbl_FILE->caption(), path);
    drop(form, {QUrl::fromLocalFile(path)});
    // A dropped path over 32 characters keeps "/tmp" and the name; for 35 that is 9 + 20 = 29
    // characters.
    QTRY_COMPARE(form->lbl_FILE->caption(), QStringLiteral("/tmp/.../") + name);
    QVERIFY(MessageBox::takeRecords().isEmpty());
}

void TestChecksum::noticeShownWhileThePumpRuns()
{
    // The notice must be up, and the window must go on handling events for at
    // least 20 ms, before the digest takes the thread.
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    CurrentFile = ToNative(writeFile(f.path(QStringLiteral("file.bin")), "data"));
    QElapsedTimer clock;
    int pumped = 0;
    bool noticeAlwaysShown = true;
    QTimer ticker;
    // An interval of 0 fires on every turn of the event loop, so each call counts one turn of the
    // pump that GetMD5 runs.
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!form->txt_MD5->text().isEmpty())
            return; // the digest is done: no longer the pump
        ++pumped;
        // Each turn before the digest checks that the processing notice is visible, so one turn
        // without it makes the test fail.
        noticeAlwaysShown = noticeAlwaysShown && form->pan_PROCESSING->isVisible();
    });
    ticker.start();
    clock.start();
    form->GetMD5();
    ticker.stop();
    QCOMPARE(form->txt_MD5->text(), md5Of("data"));
    QVERIFY(pumped > 1);
    QVERIFY(noticeAlwaysShown);
    // Whole milliseconds of a tick counter: the digest starts after 19 of them.
    QVERIFY2(clock.elapsed() >= 19, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!form->pan_PROCESSING->isVisible());
}

void TestChecksum::pumpTurnsUntilTheTickCountSaysTwenty()
{
    // A clock that steps one millisecond each time it is read: the pump must
    // turn on every tick until 20 have passed, with the notice up each time,
    // however fast or slow the machine is.
    static std::uint32_t tick = 0;
    // Eight reads before the 32-bit counter wraps, so the 20 ticks the pump waits span the wrap.
    tick = 0xFFFFFFF8u; // across the counter's wrap
    TickCountSource() = [] { return tick++; };
    // The guard puts the real clock back even when a QVERIFY returns from the test early.
    const auto restore = qScopeGuard([] { TickCountSource() = nullptr; });
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    CurrentFile = ToNative(writeFile(f.path(QStringLiteral("file.bin")), "data"));
    QList<std::uint32_t> turns; // the tick each turn saw
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (form->txt_MD5->text().isEmpty() && form->pan_PROCESSING->isVisible())
            turns.append(tick);
    });
    ticker.start();
    const std::uint32_t first = tick;
    form->GetMD5();
    ticker.stop();
    QCOMPARE(form->txt_MD5->text(), md5Of("data"));
    // Read once at the start, then before each turn: 19 turns, after ticks 1 to 19.
    QCOMPARE(turns.size(), 19);
    // Unsigned subtraction is modulo 2^32, so the difference is 20 even though the tick count has
    // wrapped around zero.
    QCOMPARE(turns.last() - first, std::uint32_t{20});
}

void TestChecksum::clipboardEdges_data()
{
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("inserted");
    // Exactly 32 characters, the length of an MD5 in hex; a longer text is cut to these first 32
    // when inserted.
    const QString sum = QStringLiteral("0123456789abcdef0123456789abcdef");
    QTest::newRow("32 characters") << true << sum << sum;
    QTest::newRow("more than 32: the first 32") << true << sum + QStringLiteral("tail") << sum;
    // Both rows without text replace "old text" with an empty field instead of leaving it as it
    // was.
    QTest::newRow("empty text") << true << QString() << QString();
    QTest::newRow("no text at all") << false << QString() << QString();
}

void TestChecksum::clipboardEdges()
{
    QFETCH(bool, hasText);
    QFETCH(QString, clipboard);
    QFETCH(QString, inserted);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    openThroughDialog(form, writeFile(f.path(QStringLiteral("file.bin")), "data"));

    // Copy leaves the whole checksum selected.
    form->cmd_COPYClick();
    QCOMPARE(form->txt_MD5->selectedText(), md5Of("data"));

    if (hasText) {
        QGuiApplication::clipboard()->setText(clipboard);
    } else {
        // The clipboard takes ownership of the mime data, so it is not deleted here; an image with
        // no text is what the last row needs.
        auto* picture = new QMimeData;
        picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QGuiApplication::clipboard()->setMimeData(picture);
    }
    form->txt_COMPAREMD5->setText(QStringLiteral("old text"));
    form->cmd_INSERTClick();
    QCOMPARE(form->txt_COMPAREMD5->text(), inserted);
}

// Expands to main: it builds the program's application object and title, records message boxes
// instead of showing them, then runs every test slot through qExec.
QUARVEL_TEST_MAIN(TestChecksum)
#include "tst_checksum.moc"
