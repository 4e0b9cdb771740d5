#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace {
std::function<bool(const QString&)> g_testHandler;

// The path when the target names a local file rather than an address.
std::optional<QString> LocalPath(const QString& target)
{
    if (QDir::isAbsolutePath(target)) // also "C:\..." on Windows, which QUrl reads as a scheme
        return target;
    const QUrl url(target);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme().isEmpty())
        return target;
    return std::nullopt;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Destroying a QProcess kills its program, and a viewer must stay open when
// we quit: the processes still running belong to this owner, which is never
// destroyed. Each one deletes itself when its program ends.
QObject& RunningViewers()
{
    static QObject* const owner = new QObject;
    return *owner;
}

// xdg-open hands the target over and ends at once on the usual desktops, with
// a non-zero code when nothing can open it; one that waits for the viewer is
// taken as having opened it after a short while, and left running.
bool OpenWithXdg(const QUrl& url)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty())
        return false;
    auto* process = new QProcess(&RunningViewers());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(program, {QString::fromUtf8(url.toEncoded())});
    if (!process->waitForStarted(5000)) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(3000))
        return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}
#endif
} // namespace

bool Shell::Open(const QString& target)
{
    if (target.isEmpty())
        return false;
    QUrl url;
    if (const std::optional<QString> path = LocalPath(target)) {
        const QFileInfo file(*path);
        if (!file.isFile() || !file.isReadable())
            return false;
        url = QUrl::fromLocalFile(file.absoluteFilePath());
    } else {
        url = QUrl(target, QUrl::TolerantMode);
    }
    if (g_testHandler)
        return g_testHandler(target);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return OpenWithXdg(url);
#else
    return QDesktopServices::openUrl(url);
#endif
}

void Shell::setTestHandler(std::function<bool(const QString&)> handler)
{
    g_testHandler = std::move(handler);
}
