#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

namespace
{
std::function<bool(const QString&)> g_testHandler;
int g_watched = 0;
// How long a failure of the opener still counts as the answer to the request.
constexpr int ReportWindowMs = 3000;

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
// a non-zero code when nothing can open it; without a desktop's own opener it
// waits until the viewer is closed. The window never waits for it: a failure
// it reports within a few seconds goes to onFailure, anything later is the
// viewer's own affair.
bool OpenWithXdg(const QUrl& url, const std::function<void()>& onFailure)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty())
        return false;
    auto* process = new QProcess(&RunningViewers());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(program, {QString::fromUtf8(url.toEncoded())});
    if (!process->waitForStarted(5000)) {
        delete process;
        return false;
    }
    ++g_watched;
    auto watching = std::make_shared<bool>(true);
    const auto stopWatching = [watching] {
        if (std::exchange(*watching, false))
            --g_watched;
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, onFailure, watching, stopWatching](int exitCode, QProcess::ExitStatus status) {
                         const bool failed = status != QProcess::NormalExit || exitCode != 0;
                         if (failed && *watching && onFailure)
                             onFailure();
                         stopWatching();
                         process->deleteLater();
                     });
    QTimer::singleShot(ReportWindowMs, process, stopWatching);
    return true;
}
#endif
} // namespace

bool Shell::Open(const QString& target, const std::function<void()>& onFailure)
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
    return OpenWithXdg(url, onFailure);
#else
    (void)onFailure; // the answer is known on return
    return QDesktopServices::openUrl(url);
#endif
}

int Shell::watchedOpeners()
{
    return g_watched;
}

void Shell::setTestHandler(std::function<bool(const QString&)> handler)
{
    g_testHandler = std::move(handler);
}
