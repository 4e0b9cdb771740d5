/*
 * Turns dropped URI lists and open-dialog names into the raw bytes the file system uses for a
 * file. In a uri-list, the first file: URI on this host is percent-decoded straight to bytes, so
 * names that are not valid UTF-8 survive intact. A dialog name is rebuilt one path part at a time.
 * A part holding U+FFFD is matched against the raw entries of the folder built so far (on Unix),
 * and the whole name is refused when more than one entry matches.
 */
#include "LocalFileName.h"

#include "Characters.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSysInfo>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#if defined(Q_OS_UNIX)
#include <dirent.h>
#endif

namespace
{
// %XX becomes the byte XX; everything else, a stray '%' too, stays as it is.
std::string PercentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' is decoded only when two characters follow it: "%41" gives 4*16+1 = 65 and skips
        // two, while a trailing "%4" is copied as it is.
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigitValue(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Only the text is lowercased, so the prefix must be given in lowercase.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

bool IsThisHost(const std::string& host)
{
    return host.empty() || (host.size() == 9 && StartsWithNoCase(host, "localhost"))
        || QString::fromStdString(host).compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

// The path of a file: URI on this machine, as bytes.
std::optional<std::string> LocalPathOf(std::string_view uri)
{
    if (!StartsWithNoCase(uri, "file:"))
        return std::nullopt;
    uri.remove_prefix(5);
    if (uri.substr(0, 2) == "//") {
        uri.remove_prefix(2);
        const std::size_t slash = uri.find('/');
        // A host with no path after it is rejected, and the host is percent-decoded before it is
        // compared.
        if (slash == std::string_view::npos || !IsThisHost(PercentDecoded(uri.substr(0, slash))))
            return std::nullopt;
        uri.remove_prefix(slash);
    }
    // Any query or fragment is dropped before the path is decoded.
    uri = uri.substr(0, uri.find_first_of("?#"));
    if (uri.empty() || uri.front() != '/')
        return std::nullopt;
    std::string path = PercentDecoded(uri);
    // No file's name holds a zero byte.
    if (path.find('\0') != std::string::npos)
        return std::nullopt;
    return path;
}

std::string_view Trimmed(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    // Strips spaces, tabs and the CR of CRLF line endings from both ends.
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// The raw entries of a folder whose names read as text. A folder that
// cannot be listed has none.
std::vector<std::string> EntriesReadingAs(const std::string& folder, const QString& text)
{
    std::vector<std::string> found;
#if defined(Q_OS_UNIX)
    // An empty folder stands for the first part of a relative name and is listed as the current
    // directory.
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return found;
    while (const dirent* entry = readdir(dir)) {
        // Each raw name is decoded the same way a displayed name was, so equal text means the
        // entry could be the one that was meant.
        if (QFile::decodeName(entry->d_name) == text)
            found.emplace_back(entry->d_name);
    }
    closedir(dir);
#else
    (void)folder;
    (void)text;
#endif
    return found;
}

// The bytes of one part of a path inside folder; nothing when several
// entries read as it.
std::optional<std::string> PartBytes(const std::string& folder, const QString& part)
{
    // Valid UTF-8 decodes one way only: a part without U+FFFD has one
    // spelling in bytes.
    if (!part.contains(QChar::ReplacementCharacter))
        return QFile::encodeName(part).toStdString();
    // Reached only when the part holds U+FFFD; on platforms other than Unix the list is always
    // empty, so the typed text is encoded.
    const std::vector<std::string> entries = EntriesReadingAs(folder, part);
    // Two raw names decoding to the same text are ambiguous, so nothing is returned.
    if (entries.size() > 1)
        return std::nullopt;
    // With no matching entry the part is encoded as typed, which lets a new name pass through.
    return entries.empty() ? QFile::encodeName(part).toStdString() : entries.front();
}
} // namespace

std::optional<std::string> LocalFileName::FirstInUriList(const QByteArray& uriList)
{
    const std::string_view all(uriList.constData(), static_cast<std::size_t>(uriList.size()));
    std::size_t start = 0;
    while (start < all.size()) {
        // A last line with no '\n' ends at the end of the data, and start then moves past the end,
        // which ends the loop.
        const std::size_t end = std::min(all.find('\n', start), all.size());
        const std::string_view line = Trimmed(all.substr(start, end - start));
        start = end + 1;
        // Lines starting with '#' are comments in a uri-list and are skipped, as are blank lines.
        if (line.empty() || line.front() == '#')
            continue;
        // Lines that name no local file are skipped, and later lines are still tried.
        if (std::optional<std::string> path = LocalPathOf(line))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> LocalFileName::FirstDropped(const QMimeData* mime)
{
    static const QString uriList = QStringLiteral("text/uri-list");
    // A null mime object or a drop without a uri-list yields nothing.
    if (!mime || !mime->hasFormat(uriList))
        return std::nullopt;
    return FirstInUriList(mime->data(uriList));
}

std::optional<std::string> LocalFileName::FromDialog(const QString& chosen)
{
    // "/home/a/b" splits into "", "home", "a" and "b". Each part is resolved inside the path built
    // so far: "home" inside "/", then "a" inside "/home".
    const QStringList parts = QDir::fromNativeSeparators(chosen).split(QLatin1Char('/'));
    std::string path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            path += '/';
        const std::optional<std::string> part = PartBytes(path, parts.at(i));
        // A single ambiguous part refuses the whole name.
        if (!part)
            return std::nullopt;
        path += *part;
    }
    return path;
}
