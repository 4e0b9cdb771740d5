#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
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
    // On Linux this starts xdg-open detached and reports only whether it could
    // be started: a missing xdg-open gives false, but a document type without a
    // registered program still counts as opened. Windows reports the shell's answer.
    return QDesktopServices::openUrl(url);
}

void Shell::setTestHandler(std::function<bool(const QString&)> handler)
{
    g_testHandler = std::move(handler);
}
