#pragma once

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <QString>

// The application object: title, main form, exception box, minimise.
// notify() turns an exception that leaves an event handler into the error box,
// and the event loop goes on.
class TApplication final : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    QString Title() const { return m_title; }
    void SetTitle(const QString& title);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error box for an exception message.
    void ShowException(const QString& message);
    // Runs the current exception (inside a catch block) through ShowException.
    void HandleCurrentException();

    // The window that Run() shows and Minimize() minimises.
    void SetMainForm(QWidget* form);
    QWidget* MainForm() const { return m_mainForm; }

    void ProcessMessages();
    void Minimize();
    int Run();

    // The program's icon in every size the resources hold: the window manager
    // and the taskbar pick the one they need.
    static QIcon ProgramIcon();

    // Text of the error box: the message, with "." appended when it is not empty
    // and its last character code is above '.'.
    static QString ExceptionBoxText(const QString& message);

private:
    QString m_title;
    QPointer<QWidget> m_mainForm;
};

// The one application object, as long as it lives.
extern TApplication* Application;
