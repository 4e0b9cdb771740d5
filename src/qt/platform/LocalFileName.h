#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

class QMimeData;

// A file's name as the file system's own bytes, which the window-free code
// opens. A QString cannot carry every name: bytes that are not valid UTF-8
// decode to U+FFFD, and that text may name another file or none.
namespace LocalFileName
{

// The first local file of a text/uri-list (RFC 2483), percent-decoded
// straight to bytes; nothing when the list names no local file.
std::optional<std::string> FirstInUriList(const QByteArray& uriList);

// The first local file a drop names, from the raw bytes of its uri-list.
std::optional<std::string> FirstDropped(const QMimeData* mime);

// The bytes of the entry the open dialog's name stands for. A part of the
// name that holds U+FFFD is looked up among the raw entries of its folder:
// the one entry that reads as that text is taken; when several do, nothing
// is returned, since no one can tell which was meant. A name that names no
// entry is taken as typed.
std::optional<std::string> FromDialog(const QString& chosen);

} // namespace LocalFileName
