#include "MessageBox.h"

#include "TApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace
{
bool g_recording = false;
QList<MessageBox::Record> g_records;
std::function<void(const MessageBox::Record&)> g_hook;

QMessageBox::Icon iconOf(unsigned flags)
{
    switch (flags & 0xF0) {
        case MessageBox::IconError: return QMessageBox::Critical;
        case MessageBox::IconWarning: return QMessageBox::Warning;
        case MessageBox::IconInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}
} // namespace

void MessageBox::Show(const QString& text, const QString& caption, unsigned flags)
{
    QWidget* const owner = Owner();
    if (g_recording) {
        Record record{text, caption, flags, owner};
        g_records.append(record);
        if (g_hook)
            g_hook(record);
        return;
    }
    // Transient for its owner, so the window manager keeps it above that
    // window (stay-on-top or not) and hands it the focus meant for the owner.
    QMessageBox box(iconOf(flags), caption, text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QWidget* MessageBox::Owner()
{
    // Not the active window: while another program is active there is none.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return Application ? Application->MainForm() : nullptr;
}

void MessageBox::Show(const TMessage& message, const QString& detail)
{
    Show(QString::fromStdString(message.text) + detail, QString::fromStdString(message.caption), message.flags);
}

void MessageBox::setRecording(bool on)
{
    g_recording = on;
    if (!on)
        g_hook = nullptr;
}

bool MessageBox::isRecording()
{
    return g_recording;
}

void MessageBox::setHook(std::function<void(const Record&)> hook)
{
    g_hook = std::move(hook);
}

QList<MessageBox::Record> MessageBox::takeRecords()
{
    return std::exchange(g_records, {});
}
