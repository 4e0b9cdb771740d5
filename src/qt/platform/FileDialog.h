#pragma once

#include <QString>

#include <optional>

class QWidget;

// The open-file dialog. Tests answer it through setNextFileName() so that no
// modal window blocks them.
class FileDialog final
{
public:
    // Returns the chosen or typed name, or an empty string when cancelled.
    // filter is in the "description|mask|description|mask" notation.
    static QString getOpenFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter);

    // Test seam: the next call returns this name at once (empty = cancel).
    static void setNextFileName(const QString& fileName);
    // The title, folder and filter of the last call, for tests.
    static QString lastTitle() { return s_lastTitle; }
    static QString lastDirectory() { return s_lastDirectory; }
    static QString lastFilter() { return s_lastFilter; }

    // The "description|mask" notation as Qt name filters ("*.*" means every file).
    static QStringList qtNameFilters(const QString& filter);

private:
    FileDialog() = delete;
    static std::optional<QString> s_nextFileName;
    static QString s_lastTitle;
    static QString s_lastDirectory;
    static QString s_lastFilter;
};
