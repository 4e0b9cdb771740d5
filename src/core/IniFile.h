#pragma once

#include <cstdint>
#include <string>

// Settings file in the Windows profile (INI) format.
//
// Every call goes to the file itself: reads parse the file as it is on disk,
// and each write is on disk, complete and atomically replaced, before it
// returns. Where the folder takes no new file, or the disk has no room for
// one, the write goes through the old file, whose room is secured first: a
// failed write leaves the file byte for byte as it was. Nothing is cached,
// so UpdateFile has nothing left to flush.
//
// Reading follows the profile functions: section and key names compare
// case-insensitively (ASCII), blanks around names and values are ignored, a
// value in matching quotes loses them, the first matching section and the
// first matching key in it win, and a missing file, section or key gives the
// default. Writing changes only the line of the key written (or adds one) and
// keeps every other byte of the file. A UTF-8 byte-order mark at the start
// is no part of the first line, and stays.
//
// A file larger than MaxFileSize is never loaded: reads give the default, as
// for a missing file, and writes throw, as for a file that cannot be written.
class TIniFile final
{
public:
    // Far above any settings file (a few hundred bytes), far below a size
    // that would strain memory or a 32-bit program's address space.
    static constexpr std::uint64_t MaxFileSize = 16 * 1024 * 1024;

    // Records the path only; the file need not exist.
    explicit TIniFile(std::string fileName);
    ~TIniFile();

    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const;

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    std::int32_t ReadInteger(const std::string& section, const std::string& key, std::int32_t def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    // Throw EIniFileException when the file cannot be written; the file on
    // disk is then left as it was.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    void UpdateFile();

private:
    std::string m_fileName;
};
