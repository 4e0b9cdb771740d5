// Every message box belongs to the window it is about: the main window, or
// the info window while that is open; also when another window is the
// active one (a drop from a file manager, a close from the taskbar).
#include "GuiTestSupport.h"

#include "Shell.h"
#include "frmInfo.h"

#include <QApplication>
#include <QTimer>

class TestMessageBox final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void belongsToMainWindowWhileAnotherIsActive();
    void belongsToOpenInfoWindowThenToMainWindowAgain();

private:
    // Another top-level window, made the active one.
    void activateOther();
    void failChecksum(const MainWindowFixture& f);

    std::unique_ptr<QWidget> m_other;
};

void TestMessageBox::init()
{
    m_other = std::make_unique<QWidget>();
    m_other->setWindowTitle(QStringLiteral("another program"));
    MessageBox::takeRecords();
}

void TestMessageBox::cleanup()
{
    Shell::setTestHandler(nullptr);
    MessageBox::setHook(nullptr);
    m_other.reset();
}

void TestMessageBox::activateOther()
{
    m_other->show();
    m_other->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_other.get());
}

void TestMessageBox::failChecksum(const MainWindowFixture& f)
{
    CurrentFile = Bytes(f.path(QStringLiteral("missing.bin")));
    f.form->GetMD5();
}

void TestMessageBox::belongsToMainWindowWhileAnotherIsActive()
{
    MainWindowFixture f;
    f.form->show();
    activateOther();
    failChecksum(f);
    const auto boxes = MessageBox::takeRecords();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].caption, QStringLiteral("Error"));
    QCOMPARE(boxes[0].owner.data(), f.form.get());
}

void TestMessageBox::belongsToOpenInfoWindowThenToMainWindowAgain()
{
    MainWindowFixture f;
    f.form->show();
    Shell::setTestHandler([](const QString&) { return false; });
    QWidget* info = nullptr;
    QWidget* activeWhileInfoOpen = nullptr;
    // The info window is gone when the handler returns: its boxes are looked at while it is up.
    QList<QWidget*> owners;
    MessageBox::setHook([&](const MessageBox::Record& box) { owners << box.owner.data(); });
    QTimer::singleShot(0, this, [&] {
        auto* shown = qobject_cast<Tfrm_INFO*>(QApplication::activeModalWidget());
        QVERIFY(shown);
        info = shown;
        activateOther();
        activeWhileInfoOpen = QApplication::activeWindow();
        shown->img_MAILClick(); // no mail program: its box
        shown->close();
    });
    f.form->cmd_ABOUTClick();
    failChecksum(f);
    MessageBox::setHook(nullptr);
    const auto boxes = MessageBox::takeRecords();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(activeWhileInfoOpen, m_other.get());
    QCOMPARE(boxes[0].caption, QStringLiteral("Fehler"));
    QVERIFY(info);
    QCOMPARE(owners, (QList<QWidget*>{info, f.form.get()}));
}

QUARVEL_TEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
