#pragma once

#include "MainRules.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// The modal message box with an OK button, owned by the window it belongs
// to. Tests switch it to recording so that no modal window ever blocks them.
class MessageBox final
{
public:
    enum Flags : unsigned {
        IconError = MsgIconError,
        IconWarning = MsgIconWarning,
        IconInformation = MsgIconInformation,
    };

    struct Record
    {
        QString text;
        QString caption;
        unsigned flags = 0;
        QPointer<QWidget> owner; // the window the box is modal to
    };

    static void Show(const QString& text, const QString& caption, unsigned flags);
    // A handler's message; detail follows its text.
    static void Show(const TMessage& message, const QString& detail = QString());

    // The window a box belongs to: the topmost modal window of this program
    // (the info window while it is open), else the main form.
    static QWidget* Owner();

    // Test seam: while recording, Show() only records (and calls the hook).
    static void setRecording(bool on);
    static bool isRecording();
    static void setHook(std::function<void(const Record&)> hook);
    static QList<Record> takeRecords();

private:
    MessageBox() = delete;
};
