#include "ChecksumFile.h"

#include "Characters.h"
#include "Exception.h"
#include "OsFile.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include "WinApi.h"
#endif

namespace
{

constexpr std::size_t CutChars = 4;

// Byte offset where the file name of path starts.
std::size_t NameStart(const std::string& path)
{
#ifdef _WIN32
    const auto p = LastDelimiter("\\:", path);
#else
    const auto p = LastDelimiter("/", path);
#endif
    return p == std::string::npos ? 0 : p + 1;
}

bool IsRegularFile(const std::string& fileName)
{
#ifdef _WIN32
    // The name is in the ANSI code page, as CreateFileA takes it.
    const DWORD attributes = ::GetFileAttributesA(fileName.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
#else
    std::error_code ec;
    const std::filesystem::path p(std::u8string(fileName.begin(), fileName.end()));
    return std::filesystem::is_regular_file(p, ec);
#endif
}

#ifndef _WIN32
bool NeedsEscape(const std::string& name)
{
    return name.find_first_of("\\\n\r") != std::string::npos;
}

std::string EscapeName(const std::string& name)
{
    std::string escaped;
    escaped.reserve(name.size() + 8);
    for (const char c : name) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            default: escaped += c;
        }
    }
    return escaped;
}
#endif

} // namespace

std::string ChecksumFileName(const std::string& path)
{
    const std::string name = path.substr(NameStart(path));
    std::string base = path;
    // Cutting may never reach the delimiter: the checksum file stays in the file's folder.
    if (CharCount(name) > CutChars)
        CutTrailingChars(base, CutChars);
    return base + ".md5";
}

std::string ChecksumFileLine(const std::string& checksum, const std::string& path)
{
    const std::string name = path.substr(NameStart(path));
#ifndef _WIN32
    if (NeedsEscape(name))
        return "\\" + checksum + "  " + EscapeName(name);
#endif
    return checksum + "  " + name;
}

namespace
{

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
    created = !IsRegularFile(fileName);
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
