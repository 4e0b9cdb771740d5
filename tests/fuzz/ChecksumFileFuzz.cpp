// The checksum file's name and the line saved into it, for any path: the
// checksum file stays in the file's folder and keeps at least the start of
// its name, and the line is one line that GNU md5sum reads back to the
// checksum and the file's name.
#include "ChecksumFile.h"
#include "FuzzCheck.h"
#include "Md5.h"
#include "PathDelim.h"
#include "ShortenPath.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace
{

struct Md5sumEntry
{
    std::string checksum;
    std::string name;
};

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Undoes md5sum's escapes: "\\" is a backslash, "\n" a line feed, "\r" a
// carriage return; any other backslash makes the line unreadable.
std::optional<std::string> Unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
            case '\\': plain += '\\'; break;
            case 'n': plain += '\n'; break;
            case 'r': plain += '\r'; break;
            default: return std::nullopt;
        }
    }
    return plain;
}

// One line of a checksum file (without its line end) as md5sum -c reads it:
// a leading backslash says the name is escaped; then 32 hex digits, a blank,
// a blank (text mode) or '*' (binary mode), and the name, which is not empty.
std::optional<Md5sumEntry> ReadMd5sumLine(std::string_view line)
{
    const bool escaped = !line.empty() && line.front() == '\\';
    if (escaped)
        line.remove_prefix(1);
    if (line.size() < 35 || line[32] != ' ' || (line[33] != ' ' && line[33] != '*'))
        return std::nullopt;
    for (std::size_t i = 0; i < 32; ++i) {
        if (!IsHexDigit(line[i]))
            return std::nullopt;
    }
    Md5sumEntry entry{std::string(line.substr(0, 32)), std::string(line.substr(34))};
    if (escaped) {
        std::optional<std::string> name = Unescape(entry.name);
        if (!name)
            return std::nullopt;
        entry.name = *name;
    }
    return entry;
}

std::string Lower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

void CheckChecksumFileName(const std::string& folder, const std::string& name)
{
    const std::string target = ChecksumFileName(folder + name);
    const std::string suffix = ".md5";
    Require(target.size() >= folder.size() + suffix.size(), "folder and .md5 are kept");
    Require(target.compare(0, folder.size(), folder) == 0, "the checksum file stays in the file's folder");
    Require(target.compare(target.size() - suffix.size(), suffix.size(), suffix) == 0, "ends with .md5");
    const std::string kept = target.substr(folder.size(), target.size() - folder.size() - suffix.size());
    Require(kept.find(PathDelim) == std::string::npos, "no folder of its own");
    Require(name.compare(0, kept.size(), kept) == 0, "the start of the file's name");
    if (Utf8Length(name) > 4)
        Require(Utf8Length(kept) == Utf8Length(name) - 4 && !kept.empty(), "four characters cut, at least one kept");
    else
        Require(kept == name, "a short name is kept whole");
}

void CheckChecksumFileLine(const std::string& path, const std::string& name)
{
    const std::string checksum = Lower(MD5DigestToStr(MD5String(path)));
    const std::string line = ChecksumFileLine(checksum, path);
    Require(line.find_first_of("\r\n") == std::string::npos, "one line");
    const std::optional<Md5sumEntry> entry = ReadMd5sumLine(line);
    Require(entry.has_value(), "md5sum can read the line");
    Require(entry->checksum == checksum, "md5sum reads the checksum");
    Require(entry->name == name, "md5sum reads the file's name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path(reinterpret_cast<const char*>(data), size);
    const std::size_t nameStart = path.rfind(PathDelim) + 1; // 0 without a delimiter
    const std::string folder = path.substr(0, nameStart);
    const std::string name = path.substr(nameStart);

    CheckChecksumFileName(folder, name);
    // A file name is never empty and never holds a zero byte.
    if (!name.empty() && path.find('\0') == std::string::npos)
        CheckChecksumFileLine(path, name);
    return 0;
}
