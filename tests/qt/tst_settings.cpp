// The settings file beside the program: what a start reads from it (and the
// defaults when it cannot), what a close writes back, that nothing else in the
// file changes, and that a file that cannot be written never keeps the
// program from closing.
#include "GuiTestSupport.h"

#include "TFlatCheckBox.h"
#include "TFlatComboBox.h"
#include "TFlatEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TOpenDialog.h"

#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QWindow>

#include <limits>

class TestSettings final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaultsWithoutFile();
    void language_data();
    void language();
    void stayOnTop_data();
    void stayOnTop();
    void position_data();
    void position();
    void badFiles_data();
    void badFiles();
    void tickingWaitsForRestart_data();
    void tickingWaitsForRestart();
    void restartKeepsChoices();
    void unwritable_data();
    void unwritable();
    void userFolderWhenProgramFolderIsNot();
    void folderWithUmlauts();
};

namespace
{
// The primary display the tests run on (see main below): lower than the
// window, so the centred default needs a negative difference halved.
constexpr QSize kScreen(1023, 269);
constexpr QPoint kCentred((1023 - 499) / 2, -2); // -5 / 2 is -2, not -3

const QString kIni = QStringLiteral("qrvl.ini");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Lines with their endings: "\r\n", "\n" or a lone "\r".
QList<QByteArray> splitLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype end = begin;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        if (end < text.size())
            end += (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
        lines << text.mid(begin, end - begin);
        begin = end;
    }
    return lines;
}

QByteArray withoutEnding(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

QByteArray trimmedBlanks(const QByteArray& text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    return text.mid(b, e - b);
}

bool hasBareLineFeed(const QByteArray& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return true;
    }
    return false;
}

const QList<QByteArray> kKeys{"top", "left", "stayontop", "language"};

// Takes the line of each of the four keys (their first one in the first
// Settings section) out of the lines; returns them by lower-case key name.
QMap<QByteArray, QByteArray> takeSettingsKeys(QList<QByteArray>& lines, bool* hadSection)
{
    QMap<QByteArray, QByteArray> taken;
    *hadSection = false;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size();) {
        const QByteArray text = trimmedBlanks(withoutEnding(lines[i]));
        if (text.startsWith('[') && text.contains(']')) {
            if (inSection)
                break;
            const QByteArray name = trimmedBlanks(text.mid(1, text.indexOf(']') - 1)).toLower();
            inSection = name == "settings";
            *hadSection = *hadSection || inSection;
            ++i;
            continue;
        }
        const qsizetype equals = text.indexOf('=');
        if (inSection && !text.startsWith(';') && equals > 0) {
            const QByteArray key = trimmedBlanks(text.left(equals)).toLower();
            if (kKeys.contains(key) && !taken.contains(key)) {
                taken[key] = lines.takeAt(i);
                continue;
            }
        }
        ++i;
    }
    return taken;
}

// Checks that after differs from before only in the four keys (and in what
// adding them needs: a section header, a line ending after a last line that
// had none), and that the keys hold the values given.
void expectOnlyKeysChanged(const QByteArray& before, const QByteArray& after, int top, int left, bool stayOnTop,
                           int language)
{
    QList<QByteArray> was = splitLines(before);
    QList<QByteArray> now = splitLines(after);
    bool wasSection = false;
    bool nowSection = false;
    takeSettingsKeys(was, &wasSection);
    const QMap<QByteArray, QByteArray> written = takeSettingsKeys(now, &nowSection);
    QVERIFY(nowSection);
    if (!wasSection) {
        QVERIFY(!now.isEmpty());
        QCOMPARE(withoutEnding(now.takeLast()), QByteArray("[Settings]"));
    }
    const QByteArray rest = now.join();
    const QByteArray kept = was.join();
    if (rest != kept) {
        QVERIFY2(rest.startsWith(kept), "a line outside the four keys changed");
        const QByteArray added = rest.mid(kept.size());
        QVERIFY2(!kept.endsWith('\n') && !kept.endsWith('\r') && (added == "\n" || added == "\r\n" || added == "\r"),
                 "a line outside the four keys changed");
    }
    const QMap<QByteArray, QByteArray> expected{{"top", QByteArray::number(top)},
                                                {"left", QByteArray::number(left)},
                                                {"stayontop", stayOnTop ? "1" : "0"},
                                                {"language", QByteArray::number(language)}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(written.contains(it.key()), it.key().constData());
        const QByteArray line = withoutEnding(written.value(it.key()));
        QCOMPARE(trimmedBlanks(line.mid(line.indexOf('=') + 1)), it.value());
    }
    // A file with CR LF endings only keeps them, also on added lines.
    if (before.contains("\r\n") && !hasBareLineFeed(before))
        QVERIFY2(!hasBareLineFeed(after), "a bare line feed was added");
}

bool isGerman(Tfrm_MAIN* form)
{
    return form->lbl_LANG->caption() == QStringLiteral("Sprache")
        && form->img_W_CLOSE_ON->toolTip() == QStringLiteral("Schließen")
        && form->OpenDialog1->Title == QStringLiteral("Datei laden");
}

bool isEnglish(Tfrm_MAIN* form)
{
    return form->lbl_LANG->caption() == QStringLiteral("Language")
        && form->img_W_CLOSE_ON->toolTip() == QStringLiteral("Close")
        && form->OpenDialog1->Title == QStringLiteral("Load file");
}

// A drop from another program, at the native window.
void dropFile(Tfrm_MAIN* form, const QString& path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->windowHandle(), &enter);
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->windowHandle(), &dropped);
}

void closeShown(Tfrm_MAIN* form)
{
    if (!form->isVisible()) {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    form->close();
    QVERIFY(!form->isVisible());
}

// A second start of the program in the same folder.
std::unique_ptr<Tfrm_MAIN> restart()
{
    auto form = std::make_unique<Tfrm_MAIN>();
    form->FormCreate();
    return form;
}

// Points XDG_CONFIG_HOME at a folder of the test for as long as it lives.
class ScopedConfigHome final
{
public:
    explicit ScopedConfigHome(const QString& folder)
        : m_old(qgetenv("XDG_CONFIG_HOME"))
        , m_wasSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    }
    ~ScopedConfigHome()
    {
        if (m_wasSet)
            qputenv("XDG_CONFIG_HOME", m_old);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private:
    QByteArray m_old;
    bool m_wasSet;
};

QByteArray settingsWith(const QByteArray& key, const QByteArray& value)
{
    return "[Settings]\n" + key + "=" + value + "\n";
}
} // namespace

void TestSettings::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->size(), kScreen);
    QVERIFY(QGuiApplication::screens().size() > 1);
}

void TestSettings::init()
{
    MessageBox::takeRecords();
}

void TestSettings::defaultsWithoutFile()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    QCOMPARE(form->pos(), kCentred);
    QVERIFY(form->StayOnTop());
    QVERIFY(form->cb_STAYONTOP->isChecked());
    QCOMPARE(form->cbo_LANG->itemIndex(), 0);
    QVERIFY(isEnglish(form));
    // Reading leaves the folder as it was.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->pos(), kCentred);
    QVERIFY(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(MessageBox::takeRecords().isEmpty());

    closeShown(form);
    QCOMPARE(readAll(f.path(kIni)), QByteArray("[Settings]\nTop=-2\nLeft=262\nStayOnTop=1\nLanguage=0\n"));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{kIni});
    QVERIFY(MessageBox::takeRecords().isEmpty());
}

void TestSettings::language_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("index");   // the combo box's selection at start
    QTest::addColumn<bool>("german"); // texts and message boxes
    QTest::newRow("0") << QByteArray("0") << 0 << false;
    QTest::newRow("1") << QByteArray("1") << 1 << true;
    QTest::newRow("7") << QByteArray("7") << -1 << false;
    QTest::newRow("-1") << QByteArray("-1") << -1 << false;
    QTest::newRow("2") << QByteArray("2") << -1 << false;
    QTest::newRow("hex 1") << QByteArray("0x1") << 1 << true;
    QTest::newRow("not a number") << QByteArray("Deutsch") << 0 << false;
    QTest::newRow("smallest") << QByteArray("-2147483648") << -1 << false;
}

void TestSettings::language()
{
    QFETCH(QByteArray, value);
    QFETCH(int, index);
    QFETCH(bool, german);
    MainWindowFixture f(settingsWith("Language", value));
    Tfrm_MAIN* form = f.form.get();
    QCOMPARE(form->cbo_LANG->itemIndex(), index);
    QCOMPARE(form->cbo_LANG->currentText(),
             index == 1       ? QStringLiteral("Deutsch")
                 : index == 0 ? QStringLiteral("English")
                              : QString());
    QVERIFY(german ? isGerman(form) : isEnglish(form));
    // Without a selection, the boxes speak English too.
    form->cmd_COMPAREClick();
    const auto boxes = MessageBox::takeRecords();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, german ? QStringLiteral("Prüfsummen sind identisch!") : QStringLiteral("Hash is equal!"));

    closeShown(form);
    const QByteArray after = readAll(f.path(kIni));
    QVERIFY2(after.contains("Language=" + QByteArray::number(index) + "\n"), after.constData());
    // The state lasts: the next start reads the same selection.
    auto second = restart();
    QCOMPARE(second->cbo_LANG->itemIndex(), index);
    QVERIFY(german ? isGerman(second.get()) : isEnglish(second.get()));
}

void TestSettings::stayOnTop_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("on");
    QTest::newRow("0") << settingsWith("StayOnTop", "0") << false;
    QTest::newRow("1") << settingsWith("StayOnTop", "1") << true;
    QTest::newRow("-1") << settingsWith("StayOnTop", "-1") << true;
    QTest::newRow("0x10") << settingsWith("StayOnTop", "0x10") << true;
    QTest::newRow("0x0") << settingsWith("StayOnTop", "0x0") << false;
    QTest::newRow("$FFFFFFFF") << settingsWith("StayOnTop", "$FFFFFFFF") << true;
    QTest::newRow("abc") << settingsWith("StayOnTop", "abc") << true;
    QTest::newRow("empty value") << settingsWith("StayOnTop", "") << true;
    QTest::newRow("missing key") << QByteArray("[Settings]\nTop=10\n") << true;
}

// Either mode is taken from the file, and the window takes dropped files in both.
void TestSettings::stayOnTop()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, on);
    MainWindowFixture f(settings);
    Tfrm_MAIN* form = f.form.get();
    QCOMPARE(form->StayOnTop(), on);
    QCOMPARE(form->cb_STAYONTOP->isChecked(), on);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
    QVERIFY(form->acceptDrops());

    QFile file(f.path(QStringLiteral("dropped.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    dropFile(form, file.fileName());
    QTRY_COMPARE(form->txt_MD5->text(), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    QCOMPARE(CurrentFileBytes(), QFile::encodeName(QDir::toNativeSeparators(file.fileName())));
}

void TestSettings::position_data()
{
    // The Top value as the file holds it, and the top edge it gives; no value
    // means the centred default.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("top");
    QTest::newRow("off the screen") << QByteArray("-500") << QVariant(-500);
    QTest::newRow("0x20") << QByteArray("0x20") << QVariant(32);
    QTest::newRow("$20") << QByteArray("$20") << QVariant(32);
    QTest::newRow("0X20") << QByteArray("0X20") << QVariant(32);
    QTest::newRow("x20") << QByteArray("x20") << QVariant(32);
    QTest::newRow("+5") << QByteArray("+5") << QVariant(5);
    QTest::newRow("blank then 7") << QByteArray(" 7") << QVariant(7);
    QTest::newRow("$FFFFFFFF") << QByteArray("$FFFFFFFF") << QVariant(-1);
    QTest::newRow("smallest") << QByteArray("-2147483648") << QVariant(std::numeric_limits<int>::min());
    QTest::newRow("12abc") << QByteArray("12abc") << QVariant();
    QTest::newRow("0x alone") << QByteArray("0x") << QVariant();
    QTest::newRow("nine hex digits") << QByteArray("$100000000") << QVariant();
    QTest::newRow("out of range") << QByteArray("99999999999") << QVariant();
    QTest::newRow("sign on hex") << QByteArray("-$20") << QVariant();
    QTest::newRow("empty") << QByteArray("") << QVariant();
    QTest::newRow("long value") << QByteArray(5000, '1') << QVariant();
}

void TestSettings::position()
{
    QFETCH(QByteArray, value);
    QFETCH(QVariant, top);
    const QByteArray settings = "[Settings]\nTop=" + value + "\nLeft=40\n";
    MainWindowFixture f(settings);
    Tfrm_MAIN* form = f.form.get();
    const int expectedTop = top.isValid() ? top.toInt() : kCentred.y();
    QCOMPARE(form->pos(), QPoint(40, expectedTop));
    QCOMPARE(readAll(f.path(kIni)), settings);
    closeShown(form);
    expectOnlyKeysChanged(settings, readAll(f.path(kIni)), expectedTop, 40, true, 0);
}

void TestSettings::badFiles_data()
{
    // A file the program did not write. Each value that does not read gives
    // its default (no value: the centred position).
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QVariant>("top");
    QTest::addColumn<QVariant>("left");
    QTest::addColumn<bool>("stayOnTop");
    QTest::addColumn<int>("language");

    QByteArray binary;
    for (int round = 0; round < 4; ++round) {
        for (int b = 0; b < 256; ++b)
            binary.append(char(b));
    }
    QByteArray huge("[Settings]\nTop=33\n");
    const QByteArray filler("; a comment line that only takes room in a very large settings file\n");
    while (huge.size() < 10 * 1024 * 1024)
        huge += filler;
    huge += "Language=1\n[Other]\nLeft=12\n";

    const QVariant def;
    QTest::newRow("empty") << QByteArray() << def << def << true << 0;
    QTest::newRow("binary") << binary << def << def << true << 0;
    QTest::newRow("binary after the keys")
        << QByteArray("[Settings]\nTop=21\nLeft=22\n") + binary << QVariant(21) << QVariant(22) << true << 0;
    QTest::newRow("10 MB") << huge << QVariant(33) << def << true << 1;
    QTest::newRow("no section") << QByteArray("Top=5\nLeft=6\nStayOnTop=0\nLanguage=1\n") << def << def << true << 0;
    QTest::newRow("another section only") << QByteArray("[Window]\nTop=5\nLeft=6\n") << def << def << true << 0;
    QTest::newRow("duplicate keys") << QByteArray("[Settings]\nTop=10\nTop=20\nLanguage=1\nLanguage=0\n")
                                    << QVariant(10) << def << true << 1;
    QTest::newRow("12abc") << QByteArray("[Settings]\nTop=12abc\nLeft=12abc\nStayOnTop=12abc\nLanguage=12abc\n") << def
                           << def << true << 0;
    QTest::newRow("0x") << QByteArray("[Settings]\nTop=0x\nLeft=0x\nStayOnTop=0x\nLanguage=0x\n") << def << def << true
                        << 0;
    QTest::newRow("$FFFFFFFF") << QByteArray("[Settings]\nTop=$FFFFFFFF\nLeft=$FFFFFFFF\nStayOnTop=$FFFFFFFF\n")
                               << QVariant(-1) << QVariant(-1) << true << 0;
    QTest::newRow("99999999999") << QByteArray("[Settings]\nTop=99999999999\nStayOnTop=99999999999\n") << def << def
                                 << true << 0;
    QTest::newRow("-2147483648") << QByteArray("[Settings]\nLeft=-2147483648\nLanguage=-2147483648\n") << def
                                 << QVariant(std::numeric_limits<int>::min()) << true << -1;
    QTest::newRow("+5") << QByteArray("[Settings]\nTop=+5\nLeft=+5\nStayOnTop=+0\nLanguage=+1\n") << QVariant(5)
                        << QVariant(5) << false << 1;
    QTest::newRow("blank then 7") << QByteArray("[Settings]\nTop= 7\nLeft =  7 \n") << QVariant(7) << QVariant(7)
                                  << true << 0;
    QTest::newRow("keys in other cases") << QByteArray("[settings]\ntop=\nLEFT=40\nstayONtop=0\n") << def
                                         << QVariant(40) << false << 0;
    QTest::newRow("lines without =") << QByteArray("[Settings]\nTop\nLeft 40\njust some words\nStayOnTop 0\nTop=15\n")
                                     << QVariant(15) << def << true << 0;
    QTest::newRow("comments and other sections, CR LF")
        << QByteArray("; kept\r\n[Window]\r\nTop=1\r\n\r\n[Settings]\r\n; mine\r\nLeft=70\r\n\r\n[After]\r\nx=y\r\n")
        << def << QVariant(70) << true << 0;
    QTest::newRow("last line without ending") << QByteArray("[Settings]\nLanguage=1") << def << def << true << 1;
}

// The program starts with what reads, never crashes, and its close changes
// the four keys and nothing else of the file.
void TestSettings::badFiles()
{
    QFETCH(QByteArray, settings);
    QFETCH(QVariant, top);
    QFETCH(QVariant, left);
    QFETCH(bool, stayOnTop);
    QFETCH(int, language);
    MainWindowFixture f(settings);
    Tfrm_MAIN* form = f.form.get();
    const QPoint pos(left.isValid() ? left.toInt() : kCentred.x(), top.isValid() ? top.toInt() : kCentred.y());
    QCOMPARE(form->pos(), pos);
    QCOMPARE(form->StayOnTop(), stayOnTop);
    QCOMPARE(form->cb_STAYONTOP->isChecked(), stayOnTop);
    QCOMPARE(form->cbo_LANG->itemIndex(), language);
    QVERIFY(language == 1 ? isGerman(form) : isEnglish(form));
    QVERIFY(readAll(f.path(kIni)) == settings); // reading changes nothing
    QVERIFY(MessageBox::takeRecords().isEmpty());

    closeShown(form);
    QVERIFY(MessageBox::takeRecords().isEmpty());
    expectOnlyKeysChanged(settings, readAll(f.path(kIni)), pos.y(), pos.x(), stayOnTop, language);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{kIni});
}

void TestSettings::tickingWaitsForRestart_data()
{
    QTest::addColumn<bool>("startOn");
    QTest::newRow("on, then cleared") << true;
    QTest::newRow("off, then ticked") << false;
}

// The check box has no effect of its own; the close stores it for the next start.
void TestSettings::tickingWaitsForRestart()
{
    QFETCH(bool, startOn);
    MainWindowFixture f(settingsWith("StayOnTop", startOn ? "1" : "0"));
    Tfrm_MAIN* form = f.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QWidget* box = form->cb_STAYONTOP;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(form->cb_STAYONTOP->isChecked(), !startOn);
    QCOMPARE(form->StayOnTop(), startOn);
    QCOMPARE(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), startOn);
    QVERIFY(form->isVisible());

    closeShown(form);
    QVERIFY(readAll(f.path(kIni)).contains(startOn ? "StayOnTop=0\n" : "StayOnTop=1\n"));
    auto second = restart();
    QCOMPARE(second->StayOnTop(), !startOn);
    QCOMPARE(second->cb_STAYONTOP->isChecked(), !startOn);
}

// What the user changes while the program runs is what the next start shows.
void TestSettings::restartKeepsChoices()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->move(-30, 410);
    form->cbo_LANG->setFocus();
    QTest::keyClick(form->cbo_LANG, Qt::Key_Down); // the user picks Deutsch
    QVERIFY(isGerman(form));
    form->cb_STAYONTOP->click();
    closeShown(form);
    QCOMPARE(readAll(f.path(kIni)), QByteArray("[Settings]\nTop=410\nLeft=-30\nStayOnTop=0\nLanguage=1\n"));

    auto second = restart();
    QCOMPARE(second->pos(), QPoint(-30, 410));
    QCOMPARE(second->cbo_LANG->itemIndex(), 1);
    QVERIFY(isGerman(second.get()));
    QVERIFY(!second->StayOnTop());
}

void TestSettings::unwritable_data()
{
    // How the program's folder is made unwritable for a process that may
    // ignore permissions, and the name of that folder.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("folder");
    QTest::newRow("settings file is a folder") << "folder"
                                               << "app";
    QTest::newRow("program folder under a regular file") << "under file"
                                                         << "app";
    QTest::newRow("settings file is a folder, umlauts") << "folder"
                                                        << "Prüfsummen Größe";
}

// The error box, then the window closes anyway. A writable program folder
// keeps the file beside the program even when it cannot be written there; one
// that cannot be written sends it to the user's folder, here unwritable too.
void TestSettings::unwritable()
{
    QFETCH(QString, how);
    QFETCH(QString, folder);
    MainWindowFixture f(QByteArray(), false);
    const QString base = f.path(folder);
    QString target;
    if (how == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(base + QLatin1Char('/') + kIni));
        AppDir = QDir::toNativeSeparators(base) + QDir::separator();
        target = AppDir + kIni;
    } else {
        QFile plain(base);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        AppDir = QDir::toNativeSeparators(base) + QDir::separator() + QStringLiteral("bin") + QDir::separator();
        target = base + QStringLiteral("/config/quarvel/") + kIni;
    }
    const ScopedConfigHome configHome(base + QStringLiteral("/config"));
    Tfrm_MAIN* form = f.form.get();
    form->FormCreate();
    QCOMPARE(form->pos(), kCentred);
    QVERIFY(form->StayOnTop());
    QVERIFY(isEnglish(form));
    QVERIFY(MessageBox::takeRecords().isEmpty());

    closeShown(form);
    const auto boxes = MessageBox::takeRecords();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("In %1 kann nicht geschrieben werden.").arg(target));
    QCOMPARE(boxes[0].caption, QStringLiteral("Quarvel"));
    QCOMPARE(boxes[0].flags, unsigned(MessageBox::IconError));
    // Nothing was left behind.
    if (how == QLatin1String("folder"))
        QCOMPARE(QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{kIni});
}

// A program folder that cannot be written (here: under a regular file, since
// root may write anywhere) leaves the settings to the user's own folder: a
// first close creates it, the next start reads it, the program's folder stays
// as it was.
void TestSettings::userFolderWhenProgramFolderIsNot()
{
    MainWindowFixture f(QByteArray(), false);
    QFile plain(f.path(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    AppDir = QDir::toNativeSeparators(plain.fileName()) + QDir::separator();
    const QString configHome = f.path(QStringLiteral("Einstellungen Ü"));
    const ScopedConfigHome scoped(configHome);
    const QString userIni = configHome + QStringLiteral("/quarvel/") + kIni;

    f.form->FormCreate();
    QCOMPARE(f.form->pos(), kCentred);
    QVERIFY(!QFile::exists(configHome)); // reading creates nothing
    f.form->move(12, 34);
    closeShown(f.form.get());
    QVERIFY(MessageBox::takeRecords().isEmpty());
    QCOMPARE(readAll(userIni), QByteArray("[Settings]\nTop=34\nLeft=12\nStayOnTop=1\nLanguage=0\n"));
    QCOMPARE(readAll(plain.fileName()), QByteArray());

    auto second = restart();
    QCOMPARE(second->pos(), QPoint(12, 34));
}

// A program folder whose name is not plain ASCII holds the file under that name.
void TestSettings::folderWithUmlauts()
{
    MainWindowFixture f(QByteArray(), false);
    const QString base = f.path(QStringLiteral("Prüfsummen Größe"));
    QVERIFY(QDir().mkpath(base));
    AppDir = QDir::toNativeSeparators(base) + QDir::separator();
    QFile file(base + QLatin1Char('/') + kIni);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nLanguage=1\n");
    file.close();
    f.form->FormCreate();
    QVERIFY(isGerman(f.form.get()));
    f.form->move(12, 34);
    closeShown(f.form.get());
    QVERIFY(MessageBox::takeRecords().isEmpty());
    QCOMPARE(readAll(file.fileName()), QByteArray("[Settings]\nLanguage=1\nTop=34\nLeft=12\nStayOnTop=1\n"));
}

// The tests run on a primary display lower than the window, with a larger
// display beside it: the centred default must halve a negative difference
// towards zero and look at the primary display alone.
int main(int argc, char** argv)
{
    QTemporaryDir screens;
    const QString config = screens.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(config));
    file.write(R"({"windowFrameMargins": false, "screens": [
        {"name": "a-primary", "x": 0, "y": 0, "width": 1023, "height": 269, "logicalDpi": 96},
        {"name": "b-second", "x": 1023, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));

    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Quarvel"));
    MessageBox::setRecording(true);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
