// A settings file of random bytes, read and then written once through
// TIniFile: the value read back is the value written, and the file keeps
// every other line as it was, with its line end. New are only the written
// key's line and, when its section was missing, the section's header.
#include "Exception.h"
#include "FuzzCheck.h"
#include "IniFile.h"
#include "TempFolder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool IsTrimmed(std::string_view s)
{
    return s.empty() || (!IsBlank(s.front()) && !IsBlank(s.back()));
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool HasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// Names and values the file format can hold at all: a name around which
// blanks would be lost, a key line that reads as a section header or a
// comment, a value in quotes (they come off when read) and the like cannot
// come back as written, whoever writes them.
bool CanHold(const std::string& section, const std::string& key, const std::string& value)
{
    const bool sectionOk = IsTrimmed(section) && !HasLineBreak(section) && section.find(']') == std::string::npos;
    const bool keyOk = !key.empty() && IsTrimmed(key) && !HasLineBreak(key) && key.find('=') == std::string::npos
        && key.front() != ';' && key.front() != '[';
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    const bool valueOk = IsTrimmed(value) && !HasLineBreak(value) && !quoted;
    return sectionOk && keyOk && valueOk;
}

struct Line
{
    std::string text;
    std::string end; // "\r\n", "\n", "\r", or nothing on an unterminated last line
    bool operator==(const Line&) const = default;
};

std::vector<Line> SplitLines(std::string_view s)
{
    std::vector<Line> lines;
    while (!s.empty()) {
        const std::size_t stop = std::min(s.find_first_of("\r\n"), s.size());
        std::size_t endLength = 0;
        if (stop < s.size())
            endLength = s.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({std::string(s.substr(0, stop)), std::string(s.substr(stop, endLength))});
        s.remove_prefix(stop + endLength);
    }
    return lines;
}

// The text of a key line: name, "=", value.
bool IsKeyLine(const std::string& text, const std::string& key, const std::string* value)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || !SameName(Trim(std::string_view(text).substr(0, equals)), key))
        return false;
    return value == nullptr || text.substr(equals + 1) == *value;
}

void CheckOnlyKeyLineChanged(const std::vector<Line>& before, const std::vector<Line>& after,
                             const std::string& section, const std::string& key, const std::string& value)
{
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head
           && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    std::vector<Line> removed(before.begin() + head, before.end() - tail);
    std::vector<Line> added(after.begin() + head, after.end() - tail);

    // The one change an old line may see: an unterminated last line gets its
    // line end when something is added after it.
    if (removed.size() == 1 && tail == 0 && removed[0].end.empty() && added.size() > 1
        && added[0].text == removed[0].text && !added[0].end.empty()) {
        removed.clear();
        added.erase(added.begin());
    }

    if (removed.empty() && added.empty())
        return; // the line held this value already
    if (removed.size() == 1 && added.size() == 1) {
        Require(IsKeyLine(removed[0].text, key, nullptr), "only the key's own line is replaced");
        Require(IsKeyLine(added[0].text, key, &value), "the replaced line holds the value");
        Require(removed[0].end == added[0].end, "the replaced line keeps its line end");
        return;
    }
    Require(removed.empty(), "no old line is lost or changed");
    Require(!added.empty() && added.back().text == key + "=" + value, "the added line is the key's line");
    if (added.size() == 2)
        Require(added[0].text == "[" + section + "]", "a missing section gets its header");
    else
        Require(added.size() == 1, "nothing else is added");
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TempFolder folder("quarvel-fuzz-ini-");
    static const std::string path = folder.file("qrvl.ini");

    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(40);
    const std::string key = input.ConsumeRandomLengthString(40);
    const std::string value = input.ConsumeRandomLengthString(80);
    const std::string before = input.ConsumeRemainingBytesAsString();
    folder.write("qrvl.ini", before);

    TIniFile ini(path);
    // Whatever the file holds, reading does not fail.
    (void)ini.ReadString(section, key, "-");
    (void)ini.ReadInteger(section, key, 777);
    (void)ini.ReadBool(section, key, true);
    if (!CanHold(section, key, value))
        return 0;

    try {
        ini.WriteString(section, key, value);
    } catch (const EIniFileException&) {
        Require(false, "a file in a private temporary folder can be written");
    }
    Require(ini.ReadString(section, key, value + "-default") == value, "the value read back is the value written");
    // A UTF-8 mark at the start is no part of the first line, and stays.
    const std::string after = ReadFile(path);
    std::string_view old = before;
    std::string_view now = after;
    const bool marked = old.starts_with(Utf8Mark);
    Require(now.starts_with(Utf8Mark) == marked, "the mark stays, and no mark is made");
    if (marked) {
        old.remove_prefix(Utf8Mark.size());
        now.remove_prefix(Utf8Mark.size());
    }
    CheckOnlyKeyLineChanged(SplitLines(old), SplitLines(now), section, key, value);
    return 0;
}
