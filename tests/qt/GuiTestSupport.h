#pragma once

// Shared set-up for the widget tests: the program's own application object,
// message boxes that record instead of blocking, and a main window whose
// program folder is a temporary folder of the test.
#include "FormDesc.h"
#include "MessageBox.h"
#include "NativeText.h"
#include "TApplication.h"
#include "frmMain.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <filesystem>
#include <memory>
#include <string>
#include <string>

#define QUARVEL_TEST_MAIN(TestClass)             \
    int main(int argc, char** argv)              \
    {                                            \
        TApplication app(argc, argv);            \
        app.SetTitle(QStringLiteral("Quarvel")); \
        MessageBox::setRecording(true);          \
        TestClass test;                          \
        return QTest::qExec(&test, argc, argv);  \
    }

// A path as the window keeps it: the file system's bytes.
inline std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// CurrentFile as Qt Test shows it in a failure.
inline QByteArray CurrentFileBytes()
{
    return QByteArray::fromStdString(CurrentFile);
}

// Removes a folder by its bytes when it goes: QTemporaryDir leaves names
// behind that are not valid UTF-8.
struct RawFolderCleanup
{
    std::string folder;
    ~RawFolderCleanup()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// A main window as the program starts it, with AppDir in a folder of its own.
struct MainWindowFixture
{
    QTemporaryDir dir;
    std::unique_ptr<Tfrm_MAIN> form;

    explicit MainWindowFixture(const QByteArray& settings = QByteArray(), bool create = true)
    {
        AppDir = ToNative(QDir::toNativeSeparators(dir.path()) + QDir::separator());
        CurrentFile = AppDir;
        if (!settings.isNull()) {
            QFile file(dir.filePath(QStringLiteral("qrvl.ini")));
            file.open(QIODevice::WriteOnly);
            file.write(settings);
        }
        MessageBox::takeRecords();
        form = std::make_unique<Tfrm_MAIN>();
        Application->SetMainForm(form.get());
        if (create)
            form->FormCreate();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
};

// Where the form description puts a control within its parent's box; a label
// sized to its text has width and height 0 here.
inline QRect PlaceOf(const TFormDesc& form, const char* name)
{
    const TControlDesc& control = ControlDesc(form, name);
    const TFormRect place = PlaceInParent(form, control);
    if (control.kind == TControlKind::Label && control.autoSize)
        return QRect(place.left, place.top, 0, 0);
    return QRect(place.left, place.top, place.width, place.height);
}
