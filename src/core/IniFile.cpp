#include "IniFile.h"

#include "Characters.h"
#include "Exception.h"
#include "OsFile.h"
#include "SystemFiles.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace
{
namespace fs = std::filesystem;

// The profile function reads into a buffer of 2048 characters.
constexpr std::size_t kMaxValueLength = 2047;

// ---------------------------------------------------------------------------
// Text

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

std::string_view StripQuotes(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Hexadecimal after "$", "x" or "0x": no sign, 1 to 8 digits, 8 digits may
// come out negative.
std::optional<std::int32_t> ParseHex(std::string_view digits)
{
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    const std::int64_t limit = negative ? std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

// Integer text as the settings file holds it: "0x" prefixes count as "$",
// leading spaces are skipped, and anything left over makes the whole text
// invalid.
std::optional<std::int32_t> ParseInteger(std::string text)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.replace(0, 2, "$");

    std::string_view rest(text);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    if (rest.empty())
        return std::nullopt;
    if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X')
        return ParseHex(rest.substr(1));
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        return ParseHex(rest.substr(2));
    return ParseDecimal(rest);
}

// ---------------------------------------------------------------------------
// Lines

// Byte offsets of one line: its text is [begin, textEnd), its line ending
// [textEnd, end). Only the file's last line can have no line ending.
struct LineSpan
{
    std::size_t begin = 0;
    std::size_t textEnd = 0;
    std::size_t end = 0;
};

class LineReader final
{
public:
    explicit LineReader(std::string_view text)
        : m_text(text)
    {
    }

    bool Next(LineSpan& line)
    {
        if (m_pos >= m_text.size())
            return false;
        line.begin = m_pos;
        const std::size_t stop = m_text.find_first_of("\r\n", m_pos);
        if (stop == std::string_view::npos) {
            line.textEnd = line.end = m_text.size();
        } else {
            line.textEnd = stop;
            const bool crlf = m_text[stop] == '\r' && stop + 1 < m_text.size() && m_text[stop + 1] == '\n';
            line.end = stop + (crlf ? 2 : 1);
        }
        m_pos = line.end;
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

enum class LineKind { Blank, Comment, Section, Key, Other };

struct ParsedLine
{
    LineKind kind = LineKind::Other;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // key value, trimmed, quotes still on
};

ParsedLine ParseLine(std::string_view text)
{
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty())
        return {LineKind::Blank, {}, {}};
    if (trimmed.front() == ';')
        return {LineKind::Comment, {}, {}};
    if (trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        if (close != std::string_view::npos)
            return {LineKind::Section, Trim(trimmed.substr(1, close - 1)), {}};
    }
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos)
        return {LineKind::Other, {}, {}};
    return {LineKind::Key, Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

// Where a key stands in the file, or where it would go.
struct KeyLocation
{
    bool sectionFound = false;
    std::optional<LineSpan> keyLine; // first matching key of the first matching section
    std::string_view keyName;        // its spelling in the file
    std::string_view value;
    LineSpan anchor; // a missing key goes right after this line
};

// A missing key goes after the section's last key, so that a comment heading
// the next section stays with it; in a section without keys it goes after
// the last line that is not blank (at least the section's own header).
KeyLocation LocateKey(std::string_view text, std::string_view section, std::string_view key)
{
    KeyLocation found;
    LineReader reader(text);
    LineSpan line;
    bool inSection = false;
    bool sectionHasKey = false;
    while (reader.Next(line)) {
        const ParsedLine parsed = ParseLine(text.substr(line.begin, line.textEnd - line.begin));
        if (parsed.kind == LineKind::Section) {
            if (inSection)
                break;
            if (SameName(parsed.name, section)) {
                inSection = found.sectionFound = true;
                found.anchor = line;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (parsed.kind == LineKind::Key) {
            if (SameName(parsed.name, key)) {
                found.keyLine = line;
                found.keyName = parsed.name;
                found.value = parsed.value;
                return found;
            }
            found.anchor = line;
            sectionHasKey = true;
        } else if (parsed.kind != LineKind::Blank && !sectionHasKey) {
            found.anchor = line;
        }
    }
    return found;
}

std::string LineEndingOf(std::string_view text)
{
    const std::size_t stop = text.find_first_of("\r\n");
    if (stop == std::string_view::npos)
        return std::string(NewFileLineEnding());
    if (text[stop] == '\n')
        return "\n";
    return (stop + 1 < text.size() && text[stop + 1] == '\n') ? "\r\n" : "\r";
}

// What Notepad puts before the text of a UTF-8 file: not part of the first line.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view WithoutMark(std::string_view text)
{
    if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark)
        text.remove_prefix(kUtf8Mark.size());
    return text;
}

bool EndsWithLineEnding(std::string_view text)
{
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// Sets section/key to value in the file's text, touching nothing else.
void SetValue(std::string& text, const std::string& section, const std::string& key, const std::string& value)
{
    const std::string eol = LineEndingOf(text);
    const KeyLocation at = LocateKey(text, section, key);
    if (at.keyLine) {
        // Same as the profile function: the key keeps its spelling, the
        // blanks around "=" go.
        const std::string line = std::string(at.keyName) + "=" + value;
        text.replace(at.keyLine->begin, at.keyLine->textEnd - at.keyLine->begin, line);
        return;
    }
    const std::string keyLine = key + "=" + value;
    if (at.sectionFound) {
        // An added line ends like the line before it: a lone CR in a file of
        // LF lines would join the LF of a blank line after it, losing that line.
        const std::string anchorEol = text.substr(at.anchor.textEnd, at.anchor.end - at.anchor.textEnd);
        text.insert(at.anchor.end, anchorEol.empty() ? eol + keyLine + eol : keyLine + anchorEol);
        return;
    }
    if (!text.empty() && !EndsWithLineEnding(text))
        text += eol;
    text += "[" + section + "]" + eol + keyLine + eol;
}

// ---------------------------------------------------------------------------
// Files

enum class FileState { Missing, Present, Unusable };

// Reads a regular file whole. Anything else at the path (a folder, a device)
// is unusable rather than read, so a read can never block or run forever; so
// is a file above TIniFile::MaxFileSize, which is never loaded into memory.
FileState ReadWholeFile(const fs::path& path, std::string& content)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return FileState::Missing;
    if (ec || status.type() != fs::file_type::regular)
        return FileState::Unusable;
    // Compared at full width: a 32-bit size_t would see 4 GiB + n as n bytes.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > TIniFile::MaxFileSize)
        return FileState::Unusable;

    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileState::Unusable;
    content.assign(static_cast<std::size_t>(size), '\0');
    if (size > 0 && !in.read(content.data(), static_cast<std::streamsize>(size)))
        return FileState::Unusable;
    // One that grew meanwhile is read up to the size it had.
    return FileState::Present;
}

} // namespace

TIniFile::TIniFile(std::string fileName)
    : m_fileName(std::move(fileName))
{
}

TIniFile::~TIniFile()
{
    try {
        UpdateFile();
    } catch (...) {
        // A destructor must not throw; every write has reported already.
    }
}

const std::string& TIniFile::FileName() const
{
    return m_fileName;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    std::string content;
    if (ReadWholeFile(FileSystemPath(m_fileName), content) != FileState::Present)
        return def;
    const KeyLocation at = LocateKey(WithoutMark(content), section, key);
    if (!at.keyLine)
        return def;
    return std::string(StripQuotes(at.value).substr(0, kMaxValueLength));
}

std::int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, std::int32_t def) const
{
    return ParseInteger(ReadString(section, key, std::string())).value_or(def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string target = OsFile::linkTarget(m_fileName);
    std::string content;
    const FileState state = ReadWholeFile(FileSystemPath(target), content);
    // A file we cannot read whole would lose its other lines; one we may not
    // write stays as its owner made it.
    const bool exists = state == FileState::Present;
    if (state == FileState::Unusable || (exists && !OsFile::isWritable(target)))
        throw EIniFileException("In " + m_fileName + " kann nicht geschrieben werden");

    // The mark stays where it was, outside the lines.
    const std::size_t markLength = content.size() - WithoutMark(content).size();
    std::string text = content.substr(markLength);
    SetValue(text, section, key, value);
    content.replace(markLength, std::string::npos, text);

    // A folder that takes no new file, or a disk without room for one, leaves
    // writing through the old file, which secures its room before it changes.
    if (OsFile::replaceAtomically(target, content) == OsFile::ReplaceResult::Done)
        return;
    if (exists && OsFile::rewriteInPlace(target, content))
        return;
    throw EIniFileException("In " + m_fileName + " kann nicht geschrieben werden");
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::UpdateFile()
{
    // Each write is on disk before it returns; nothing is held back.
}
