/*
 * Wraps the open-file dialog in static functions. Each call first records its title, folder and
 * filter for tests. It then either hands back a name queued by setNextFileName, once, or runs a
 * modal QFileDialog whose filters are converted from the pipe notation.
 */
#include "FileDialog.h"

#include <QFileDialog>
#include <QStringList>

std::optional<QString> FileDialog::s_nextFileName;
QString FileDialog::s_lastTitle;
QString FileDialog::s_lastDirectory;
QString FileDialog::s_lastFilter;

void FileDialog::setNextFileName(const QString& fileName)
{
    s_nextFileName = fileName;
}

QStringList FileDialog::qtNameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Pairs are read as description and mask. "Text|*.txt;*.log|All|*.*" gives "Text (*.txt
    // *.log)" and "All (*)"; a trailing description without a mask is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts.at(i + 1);
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        // On Windows "*.*" matches names without a dot as well.
        masks.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        result << parts.at(i) + QStringLiteral(" (") + masks + QLatin1Char(')');
    }
    return result;
}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter)
{
    s_lastTitle = title;
    s_lastDirectory = dir;
    s_lastFilter = filter;
    // A queued answer serves only the next call and is cleared. An empty queued name returns
    // empty, just as a cancel does.
    if (s_nextFileName) {
        const QString answer = *s_nextFileName;
        s_nextFileName.reset();
        return answer;
    }
    QFileDialog dialog(parent, title, dir);
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name that does not exist is returned as typed.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The filter list shows only the descriptions, without their masks.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setNameFilters(qtNameFilters(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
