// The file named is the file opened: a dropped name is taken from the
// drop's raw bytes, and a name from the dialog is turned back into the
// entry's own bytes, or refused when a decoy reads the same.
#include "GuiTestSupport.h"

#include "LocalFileName.h"

#include <QMimeData>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Name = std::optional<std::string>;
Q_DECLARE_METATYPE(Name)

namespace
{
// "\xEF\xBF\xBD" is U+FFFD as valid UTF-8: what the two invalid bytes
// "\xFF\xFE" read as in a QString.
const QByteArray Invalid("\xFF\xFEinv.exe");
const QByteArray Decoy("\xEF\xBF\xBD\xEF\xBF\xBDinv.exe");

QByteArray PercentEncoded(const QByteArray& bytes)
{
    return bytes.toPercentEncoding("/");
}

// Writes through the bytes themselves: QFile would take a QString.
void WriteRaw(const QByteArray& path, const QByteArray& content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY2(fd >= 0, path.constData());
    QCOMPARE(::write(fd, content.constData(), content.size()), content.size());
    ::close(fd);
}

QByteArray ReadRaw(const std::string& path)
{
    QByteArray content(64, '\0');
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return "<cannot open>";
    content.resize(::read(fd, content.data(), content.size()));
    ::close(fd);
    return content;
}
} // namespace

class TestLocalFileName final : public QObject
{
    Q_OBJECT

private slots:
    void uriLists_data();
    void uriLists();
    void namesBesideDecoys_data();
    void namesBesideDecoys();
    void dropReadsTheRawList();
};

void TestLocalFileName::uriLists_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<Name>("first");
    QTest::newRow("one") << QByteArray("file:///tmp/a.txt\r\n") << Name("/tmp/a.txt");
    QTest::newRow("the first of three") << QByteArray("file:///b\r\nfile:///a\r\nfile:///c\r\n") << Name("/b");
    QTest::newRow("line feeds only, no end") << QByteArray("file:///x y\nfile:///z") << Name("/x y");
    QTest::newRow("comment first") << QByteArray("# from a file manager\r\nfile:///c.iso\r\n") << Name("/c.iso");
    QTest::newRow("percent-encoded blank and umlaut") << QByteArray("file:///data%20dir/Gr%C3%B6%C3%9Fe.txt")
                                                      << Name("/data dir/Gr\xC3\xB6\xC3\x9F"
                                                              "e.txt");
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray("file:///tmp/%FF%FEinv.exe") << Name("/tmp/\xFF\xFEinv.exe");
    QTest::newRow("encoded '%', '#' and '?'") << QByteArray("file:///a%25b%23c%3Fd") << Name("/a%b#c?d");
    QTest::newRow("fragment and query are no part of it") << QByteArray("file:///a.txt#x?y") << Name("/a.txt");
    QTest::newRow("localhost") << QByteArray("file://LocalHost/etc/hosts") << Name("/etc/hosts");
    QTest::newRow("one slash") << QByteArray("file:/etc/hosts") << Name("/etc/hosts");
    QTest::newRow("capital scheme") << QByteArray("FILE:///etc/hosts") << Name("/etc/hosts");
    QTest::newRow("web address first") << QByteArray("https://example.org/x.iso\r\nfile:///y\r\n") << Name("/y");
    QTest::newRow("another machine's file") << QByteArray("file://elsewhere.invalid/z\r\n") << Name();
    QTest::newRow("no local file") << QByteArray("https://example.org/x.iso\r\n") << Name();
    QTest::newRow("a zero byte") << QByteArray("file:///a%00b") << Name();
    QTest::newRow("relative") << QByteArray("file:a.txt") << Name();
    QTest::newRow("empty") << QByteArray() << Name();
}

void TestLocalFileName::uriLists()
{
    QFETCH(QByteArray, list);
    QFETCH(Name, first);
    QCOMPARE(LocalFileName::FirstInUriList(list), first);
}

// Each row: the file meant, the other entries beside it, and whether the
// name the dialog hands back for it (the QString it reads as) still leads
// to exactly that file; otherwise nothing is taken.
void TestLocalFileName::namesBesideDecoys_data()
{
    QTest::addColumn<QByteArray>("meant");
    QTest::addColumn<QByteArrayList>("beside");
    QTest::addColumn<bool>("dialogTakesIt");
    QTest::newRow("plain ASCII") << QByteArray("setup.exe") << QByteArrayList{} << true;
    QTest::newRow("valid UTF-8 umlauts") << QByteArray("Gr\xC3\xB6\xC3\x9F"
                                                       "e.txt")
                                         << QByteArrayList{"Grosse.txt"} << true;
    QTest::newRow("invalid bytes alone") << Invalid << QByteArrayList{} << true;
    QTest::newRow("invalid bytes beside a decoy") << Invalid << QByteArrayList{Decoy} << false;
    QTest::newRow("U+FFFD as UTF-8 beside an invalid one") << Decoy << QByteArrayList{Invalid} << false;
    QTest::newRow("U+FFFD as UTF-8 alone") << Decoy << QByteArrayList{} << true;
    QTest::newRow("in a folder of invalid bytes") << QByteArray("\xFE"
                                                                "dir/a.txt")
                                                  << QByteArrayList{"dir"} << true;
    QTest::newRow("in a folder beside a decoy folder") << QByteArray("\xFE"
                                                                     "dir/a.txt")
                                                       << QByteArrayList{"\xEF\xBF\xBD"
                                                                         "dir"}
                                                       << false;
}

void TestLocalFileName::namesBesideDecoys()
{
    QFETCH(QByteArray, meant);
    QFETCH(QByteArrayList, beside);
    QFETCH(bool, dialogTakesIt);
    QTemporaryDir dir;
    const RawFolderCleanup cleanup{Bytes(dir.path())};
    const QByteArray base = QFile::encodeName(dir.path()) + '/';
    for (const QByteArray& other : beside) {
        if (other.endsWith("dir"))
            QCOMPARE(::mkdir((base + other).constData(), 0755), 0);
        else
            WriteRaw(base + other, "decoy");
    }
    if (meant.contains('/'))
        QCOMPARE(::mkdir((base + meant.left(meant.indexOf('/'))).constData(), 0755), 0);
    WriteRaw(base + meant, "meant");
    const std::string path = (base + meant).toStdString();

    // A drop carries the bytes themselves.
    const Name dropped = LocalFileName::FirstInUriList("file://" + PercentEncoded(base + meant) + "\r\n");
    QCOMPARE(dropped, Name(path));
    QCOMPARE(ReadRaw(*dropped), QByteArray("meant"));

    // The dialog hands back text, where a decoy may read the same.
    const Name chosen = LocalFileName::FromDialog(QFile::decodeName(base + meant));
    if (dialogTakesIt) {
        QCOMPARE(chosen, Name(path));
        QCOMPARE(ReadRaw(*chosen), QByteArray("meant"));
    } else {
        QCOMPARE(chosen, Name());
    }
}

void TestLocalFileName::dropReadsTheRawList()
{
    // What a drag from another program delivers: the list as bytes, which
    // QUrl would read as "\uFFFD\uFFFDinv.exe".
    QMimeData mime;
    mime.setData(QStringLiteral("text/uri-list"), "file:///tmp/%FF%FEinv.exe\r\n");
    QVERIFY(mime.urls().constFirst().toLocalFile().contains(QChar::ReplacementCharacter));
    QCOMPARE(LocalFileName::FirstDropped(&mime), Name("/tmp/\xFF\xFEinv.exe"));
    QCOMPARE(LocalFileName::FirstDropped(nullptr), Name());
    QMimeData text;
    text.setText(QStringLiteral("/tmp/a.txt"));
    QCOMPARE(LocalFileName::FirstDropped(&text), Name());
}

QUARVEL_TEST_MAIN(TestLocalFileName)
#include "tst_localfilename.moc"
