#include "ChecksumFile.h"

#include "Characters.h"
#include "Exception.h"
#include "FilePath.h"
#include "OsFile.h"

#include <cstdint>

namespace
{

constexpr std::size_t CutChars = 4;

// True when the last byte before `length` is a line end of either kind.
bool EndsWithLineEnd(OsFile& file, std::int64_t length)
{
    char last = 0;
    file.seek(length - 1);
    const bool read = file.read(&last, 1) == 1;
    file.seekEnd();
    return read && (last == '\n' || last == '\r');
}

// A new file is made with CreateNew, so that a failed first write can take
// away exactly the file it made.
OsFile OpenTextFile(const std::string& fileName, bool append, bool& created)
{
    created = !OsFile::isRegularFile(fileName);
    if (created) {
        try {
            return OsFile::open(fileName, OsFile::Mode::CreateNew);
        } catch (const EFOpenError&) {
            // Made by someone else since the look, or no regular file at all:
            // the mode below decides.
            created = false;
        }
    }
    return OsFile::open(fileName, append ? OsFile::Mode::ReadWriteExisting : OsFile::Mode::ReadWriteCreate);
}

} // namespace

std::string ChecksumFileName(const std::string& path)
{
    const std::string name = ExtractFileName(path);
    std::string base = path;
    // Cutting may never reach the delimiter: the checksum file stays in the file's folder.
    if (CharCount(name) > CutChars)
        CutTrailingChars(base, CutChars);
    return base + ".md5";
}

bool WriteToTextFile(const std::string& fileName, const std::string& line, bool append)
{
    try {
        bool created = false;
        OsFile file = OpenTextFile(fileName, append, created);
        const std::int64_t oldLength = file.seekEnd();
        if (oldLength < 0)
            return false;
        std::string data = line + "\r\n";
        // A last line without its line end (another tool's, an editor's) keeps
        // its own line: the new one is never glued to it.
        if (oldLength > 0 && !EndsWithLineEnd(file, oldLength))
            data.insert(0, "\r\n");
        bool written = false;
        try {
            written = file.writeAll(data.data(), data.size());
        } catch (...) {
        }
        if (!written) {
            // Never leave half a line behind, nor a file that was not there.
            if (created) {
                file.removeAndClose();
                return false;
            }
            file.truncate(oldLength);
            file.close();
            return false;
        }
        return file.close();
    } catch (...) {
        return false;
    }
}

bool SaveChecksumLine(const std::string& hashedFile, const std::string& checksum)
{
    const std::string target = ChecksumFileName(hashedFile);
    // By name also when the hashed file has gone meanwhile.
    if (target == hashedFile || OsFile::sameFile(target, hashedFile))
        return false;
    return WriteToTextFile(target, ChecksumFileLine(checksum, hashedFile), true);
}
