// Switching the window between English and German: every caption, hint and
// dialog text of both sets, indexes that are ignored, what must never change,
// and picking a language in the combo box, by key or from its opened list.
#include "GuiTestSupport.h"
#include "Version.h"

#include "FileDialog.h"
#include "ReferenceTexts.h"
#include "TFlatComboBox.h"
#include "TLabel.h"
#include "TOpenDialog.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListView>
#include <QSet>
#include <QSignalSpy>

#include <limits>

class TestLanguage final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void texts_data();
    void texts();
    void onlyTheSetChanges();
    void ignoredIndexes_data();
    void ignoredIndexes();
    void sameIndexTwice_data();
    void sameIndexTwice();
    void neverTouched();
    void dialogOpensInGerman();
    void comboPick_data();
    void comboPick();
};

namespace
{
// Both sets as the user must see them.
using Text = TReferenceText;
const auto& kTexts = ReferenceTexts;

QString expected(const Text& text, int lang)
{
    return QString::fromUtf8(lang == 0 ? text.english : text.german);
}

// Every text of the window a user could see, by control.Property.
using Snapshot = QMap<QString, QString>;

Snapshot snapshot(Tfrm_MAIN* form)
{
    Snapshot s;
    s[QStringLiteral("window.Caption")] = form->windowTitle();
    s[QStringLiteral("Application.Title")] = Application->Title();
    s[QStringLiteral("OpenDialog1.Filter")] = form->OpenDialog1->Filter;
    s[QStringLiteral("OpenDialog1.Title")] = form->OpenDialog1->Title;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        s[name + QStringLiteral(".Hint")] = w->toolTip();
        if (auto* label = qobject_cast<TLabel*>(w)) {
            s[name + QStringLiteral(".Caption")] = label->caption();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            s[name + QStringLiteral(".Caption")] = button->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            s[name + QStringLiteral(".Text")] = edit->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            s[name + QStringLiteral(".Items")] = items.join(QLatin1Char('|'));
            s[name + QStringLiteral(".ItemIndex")] = QString::number(combo->currentIndex());
        }
    }
    return s;
}

// Names the first text of the set that the window does not show, or nothing.
QString firstMismatch(Tfrm_MAIN* form, int lang)
{
    const Snapshot s = snapshot(form);
    for (const Text& text : kTexts) {
        const QString key = QString::fromLatin1(text.key);
        if (!s.contains(key))
            return key + QStringLiteral(" is missing");
        if (s.value(key) != expected(text, lang))
            return key + QStringLiteral(" reads \"") + s.value(key) + QStringLiteral("\"");
    }
    return QString();
}

// Keys whose values differ between two snapshots.
QSet<QString> changedKeys(const Snapshot& before, const Snapshot& after)
{
    QSet<QString> changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value())
            changed.insert(it.key());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changed.insert(it.key());
    }
    return changed;
}
} // namespace

void TestLanguage::init()
{
    MessageBox::takeRecords();
}

void TestLanguage::texts_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    for (const Text& text : kTexts)
        QTest::newRow(text.key) << expected(text, 0) << expected(text, 1);
}

// Start-up shows English; German replaces it, and English comes back exactly.
void TestLanguage::texts()
{
    QFETCH(QString, english);
    QFETCH(QString, german);
    const QString key = QString::fromLatin1(QTest::currentDataTag());
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    QVERIFY2(snapshot(form).contains(key), qPrintable(key));
    QCOMPARE(snapshot(form).value(key), english);
    form->ChangeLanguage(1);
    QCOMPARE(snapshot(form).value(key), german);
    form->ChangeLanguage(0);
    QCOMPARE(snapshot(form).value(key), english);
}

// A switch writes every text of the set that differs between the languages,
// and nothing else in the window.
void TestLanguage::onlyTheSetChanges()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    QSet<QString> differing;
    for (const Text& text : kTexts) {
        if (expected(text, 0) != expected(text, 1))
            differing.insert(QString::fromLatin1(text.key));
    }
    const Snapshot english = snapshot(form);
    form->ChangeLanguage(1);
    const Snapshot german = snapshot(form);
    QCOMPARE(changedKeys(english, german), differing);
    form->ChangeLanguage(0);
    QCOMPARE(snapshot(form), english);
}

void TestLanguage::ignoredIndexes_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("index");
    QTest::newRow("2 over English") << 0 << 2;
    QTest::newRow("-1 over English") << 0 << -1;
    QTest::newRow("2 over German") << 1 << 2;
    QTest::newRow("-1 over German") << 1 << -1;
    QTest::newRow("largest over German") << 1 << std::numeric_limits<int>::max();
    QTest::newRow("smallest over German") << 1 << std::numeric_limits<int>::min();
}

void TestLanguage::ignoredIndexes()
{
    QFETCH(int, current);
    QFETCH(int, index);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->ChangeLanguage(current);
    const Snapshot before = snapshot(form);
    form->ChangeLanguage(index);
    QCOMPARE(snapshot(form), before);
    QCOMPARE(firstMismatch(form, current), QString());
}

void TestLanguage::sameIndexTwice_data()
{
    QTest::addColumn<int>("lang");
    QTest::newRow("English") << 0;
    QTest::newRow("German") << 1;
}

void TestLanguage::sameIndexTwice()
{
    QFETCH(int, lang);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->ChangeLanguage(lang);
    const Snapshot once = snapshot(form);
    QCOMPARE(firstMismatch(form, lang), QString());
    form->ChangeLanguage(lang);
    QCOMPARE(snapshot(form), once);
}

// The window caption, the title, the language names, the shown file and its
// size, the arrow buttons and the message table keep their texts in every switch.
void TestLanguage::neverTouched()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    QFile file(f.path(QStringLiteral("data.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'x'));
    file.close();
    FileDialog::setNextFileName(file.fileName());
    form->cmd_OPENClick();
    QVERIFY(form->lbl_FILE->caption() != QLatin1String("-"));

    const QStringList fixedKeys{"window.Caption",   "Application.Title",     "lbl_TITLE.Caption", "cbo_LANG.Items",
                                "lbl_FILE.Caption", "lbl_FILESIZE2.Caption", "cmd_COPY.Caption",  "cmd_INSERT.Caption"};
    const Snapshot start = snapshot(form);
    QCOMPARE(start.value("window.Caption"), QStringLiteral("Quarvel"));
    QCOMPARE(start.value("lbl_TITLE.Caption"), QStringLiteral(QUARVEL_PRODUCT_AND_VERSION));
    QCOMPARE(start.value("cbo_LANG.Items"), QStringLiteral("English|Deutsch"));
    const TMsgTable messages = MsgTable;
    for (int lang : {1, 0, 1, -1, 2, 0}) {
        form->ChangeLanguage(lang);
        const Snapshot now = snapshot(form);
        for (const QString& key : fixedKeys)
            QVERIFY2(now.value(key) == start.value(key), qPrintable(QStringLiteral("%1 after %2").arg(key).arg(lang)));
        QVERIFY(MsgTable == messages);
    }
}

// The dialog takes the texts in force when it opens.
void TestLanguage::dialogOpensInGerman()
{
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->ChangeLanguage(1);
    FileDialog::setNextFileName(QString()); // cancelled
    form->cmd_OPENClick();
    QCOMPARE(FileDialog::lastTitle(), QStringLiteral("Datei laden"));
    QCOMPARE(FileDialog::lastFilter(), QStringLiteral("Alle Dateien (*.*)|*.*"));
    form->ChangeLanguage(0);
    FileDialog::setNextFileName(QString());
    form->cmd_OPENClick();
    QCOMPARE(FileDialog::lastTitle(), QString::fromUtf8(ReferenceText("OpenDialog1.Title", 0)));
    QCOMPARE(FileDialog::lastFilter(), QStringLiteral("All files (*.*)|*.*"));
}

void TestLanguage::comboPick_data()
{
    // start: the language in force (combo and texts); action: "key:Down",
    // "key:Up" (a user pick), "set:N" (the index set in code), "click:N" (set
    // in code, then the click handler); then the index and the texts seen.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("texts");
    QTest::newRow("down picks Deutsch") << 0 << "key:Down" << 1 << 1;
    QTest::newRow("up picks English") << 1 << "key:Up" << 0 << 0;
    QTest::newRow("down on the last item") << 1 << "key:Down" << 1 << 1;
    QTest::newRow("handler after Deutsch set") << 0 << "click:1" << 1 << 1;
    QTest::newRow("handler after English set") << 1 << "click:0" << 0 << 0;
    QTest::newRow("handler without selection") << 1 << "click:-1" << -1 << 1;
    QTest::newRow("set in code is no pick") << 0 << "set:1" << 1 << 0;
    QTest::newRow("list click on Deutsch") << 0 << "list:1" << 1 << 1;
    QTest::newRow("list click on English") << 1 << "list:0" << 0 << 0;
    QTest::newRow("list closed by Escape") << 0 << "list:Escape" << 0 << 0;
}

namespace
{
// Opens the language box's list with a click and checks where it lies; a
// click on a row or Escape then closes it. The number of picks it caused.
int pickFromList(TFlatComboBox* box, const QString& what)
{
    QSignalSpy picked(box, &TFlatComboBox::itemClicked);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(20, 10));
    auto* list = box->findChild<QListView*>();
    if (!list || !QTest::qWaitForWindowExposed(list->window()))
        return -1;
    QWidget* popup = list->window();
    // Below the field, as wide as it, a row per item of the form's item height.
    if (popup->geometry() != QRect(box->mapToGlobal(QPoint(0, box->height())), QSize(66, 2 * 13 + 2)))
        return -2;
    const QRect second = list->visualRect(list->model()->index(1, 0));
    if (second.height() != 13 || second.top() != 13)
        return -3;
    if (what == QLatin1String("Escape")) {
        QTest::keyClick(list, Qt::Key_Escape);
    } else {
        const QPoint at = list->visualRect(list->model()->index(what.toInt(), 0)).center();
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    if (!QTest::qWaitFor([&] { return !popup->isVisible(); }))
        return -4;
    return static_cast<int>(picked.count());
}
} // namespace

void TestLanguage::comboPick()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, index);
    QFETCH(int, texts);
    MainWindowFixture f;
    Tfrm_MAIN* form = f.form.get();
    form->cbo_LANG->setItemIndex(start);
    form->ChangeLanguage(start);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->cbo_LANG->setFocus();

    const QString verb = action.section(QLatin1Char(':'), 0, 0);
    const QString arg = action.section(QLatin1Char(':'), 1);
    if (verb == QLatin1String("key")) {
        QTest::keyClick(form->cbo_LANG, arg == QLatin1String("Down") ? Qt::Key_Down : Qt::Key_Up);
    } else if (verb == QLatin1String("list")) {
        QCOMPARE(pickFromList(form->cbo_LANG, arg), arg == QLatin1String("Escape") ? 0 : 1);
    } else {
        form->cbo_LANG->setItemIndex(arg.toInt());
        if (verb == QLatin1String("click"))
            form->cbo_LANGClick();
    }
    QCOMPARE(form->cbo_LANG->itemIndex(), index);
    QCOMPARE(firstMismatch(form, texts), QString());
}

QUARVEL_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
