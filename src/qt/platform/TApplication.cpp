#include "TApplication.h"

#include "Accessibility.h"
#include "MessageBox.h"
#include "WindowRules.h"

#include <QDirIterator>

#include <exception>

TApplication* Application = nullptr;

// The pictures live in a static library: their resources must be pulled in by name.
static void InitResources()
{
    Q_INIT_RESOURCE(quarvel);
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    Application = this;
    InitResources();
    InstallAccessibleFactory();
}

void TApplication::SetTitle(const QString& title)
{
    m_title = title;
    // The name only: a display name would be appended to every window's title,
    // and each window and box carries exactly its own caption.
    setApplicationName(title);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleCurrentException();
        return true;
    }
}

QString TApplication::ExceptionBoxText(const QString& message)
{
    return QString::fromStdString(::ExceptionBoxText(message.toStdString()));
}

void TApplication::ShowException(const QString& message)
{
    MessageBox::Show(ExceptionBoxText(message), m_title, MessageBox::IconError);
}

void TApplication::HandleCurrentException()
{
    try {
        throw;
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(QString());
    }
}

QIcon TApplication::ProgramIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons/hicolor"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

void TApplication::ProcessMessages()
{
    processEvents(QEventLoop::AllEvents);
}

void TApplication::SetMainForm(QWidget* form)
{
    m_mainForm = form;
}

void TApplication::Minimize()
{
    if (m_mainForm)
        m_mainForm->showMinimized();
}

int TApplication::Run()
{
    if (m_mainForm)
        m_mainForm->show();
    exec();
    return 0;
}
