#pragma once

#include <string>

// Name of the checksum file beside path: the last four characters cut and
// ".md5" appended. Only characters of the file name are cut, and at least one
// of them stays; a name of four characters or fewer keeps all of them.
std::string ChecksumFileName(const std::string& path);

// One md5sum line without its line end: checksum, two blanks, the file name of
// path (without folder). A name holding a backslash, line feed or carriage
// return is escaped the way GNU md5sum does it, so the line stays one line;
// only POSIX names can hold them (os/ChecksumFilePosix.cpp).
std::string ChecksumFileLine(const std::string& checksum, const std::string& path);

// Writes line plus CR LF at the end of fileName: appended to an existing
// regular file when append is set, else into a new or emptied file. When the
// file does not end in a line end (CR or LF), CR LF goes first, so the new line
// never joins the last one; nothing else of the old content is read or changed.
// The file is held without sharing while it is written. True only when all of
// it was written and the file closed cleanly. Never throws.
//
// A failed write is undone while the file is still held: an existing file is
// cut back to its old length, a file the call created is removed again.
bool WriteToTextFile(const std::string& fileName, const std::string& line, bool append);

// The save: appends ChecksumFileLine(checksum, hashedFile) to
// ChecksumFileName(hashedFile) with WriteToTextFile and returns its result.
// Writes nothing and returns false when that checksum file is the hashed file
// itself (the checksum of list.md5), by its name or through a link: the line
// would change the file it describes.
bool SaveChecksumLine(const std::string& hashedFile, const std::string& checksum);
