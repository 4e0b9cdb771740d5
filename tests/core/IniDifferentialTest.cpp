// Our TIniFile against the system's own profile functions: every case runs
// the same reads and writes through both, on two copies of one file.
#ifdef _WIN32

#include "IniFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "WinApi.h"

namespace
{

// The fallback passed to every integer read; a case expecting it means the text was refused.
constexpr std::int32_t Default = 777;
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// How the settings reader turns a value text into an integer, written apart
// from the library so that the two can disagree.
std::optional<std::int32_t> ReferenceInteger(std::string text)
{
    // A leading 0x or 0X with something after it becomes $, so 0x20 is read as $20 = 32. This
    // looks only at the very start, before blanks are skipped.
    if (text.size() > 2 && (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0))
        text = "$" + text.substr(2);
    // Only spaces are skipped here. An empty or all-space text, like L=, has no number and falls
    // back to the default.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    std::string_view rest = std::string_view(text).substr(start);

    // Succeeds only if the whole span is digits of the base and fits 64 bits. from_chars into an
    // unsigned type takes no sign, so "-1" after a prefix fails.
    const auto allDigits = [](std::string_view digits, int base, std::uint64_t& value) {
        if (digits.empty())
            return false;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
        return error == std::errc() && end == digits.data() + digits.size();
    };
    // The first prefix that matches decides. Hex text is then read as 32 bits and reinterpreted,
    // so $FFFFFFFF gives −1 and 0x80000000 gives the minimum.
    for (const std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
        if (rest.substr(0, prefix.size()) != prefix)
            continue;
        const std::string_view digits = rest.substr(prefix.size());
        std::uint64_t value = 0;
        // More than eight hex digits are refused outright: $100000000 has nine and falls back to
        // the default, as do "0x" and "$" with no digits.
        if (digits.size() > 8 || !allDigits(digits, 16, value))
            return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    // One sign is allowed; "+-1" leaves "-1", which the unsigned parse refuses.
    const bool negative = rest.front() == '-';
    if (rest.front() == '-' || rest.front() == '+')
        rest.remove_prefix(1);
    std::uint64_t magnitude = 0;
    // A negative number may reach 2147483648 but a positive one only 2147483647. So G=2147483648
    // is refused, and H=-2147483648 gives the minimum.
    if (!allDigits(rest, 10, magnitude) || magnitude > std::uint64_t(Max32) + (negative ? 1 : 0))
        return std::nullopt;
    // Negating in 64 bits keeps −2147483648 in range before the narrowing to 32 bits.
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

// Reads through the system's profile function into a 2048-byte buffer. The returned count leaves
// out the terminating null, and a longer value, like case G's 2100 digits, comes back cut to fit
// the buffer.
std::string ProfileString(const std::string& path, const std::string& section, const std::string& key,
                          const std::string& def)
{
    std::vector<char> buffer(2048);
    const DWORD length = ::GetPrivateProfileStringA(section.c_str(), key.c_str(), def.c_str(), buffer.data(),
                                                    static_cast<DWORD>(buffer.size()), path.c_str());
    return std::string(buffer.data(), length);
}

// A read through both; `expected` pins the integer where the value matters.
struct Read
{
    std::string section;
    std::string key;
    // Left empty when only agreement with the system matters, not the number itself.
    std::optional<std::int32_t> expected = std::nullopt;
};

struct Write
{
    std::string section;
    std::string key;
    std::string value;
};

using Step = std::variant<Read, Write>;

// The file the system's profile functions leave, against ours.
enum class SystemFile {
    Same,   // byte for byte
    Layout, // the same lines, but blank lines dropped, blanks around names, values and "=" gone, CR LF line ends
    Order,  // the same lines, a new key in another place within its section
};

struct IniCase
{
    const char* what;
    // The bytes written to both files before the steps run.
    std::optional<std::string> initial; // none: no file
    std::vector<Step> steps;
    // The file afterwards, as our class must leave it (none: no file).
    std::optional<std::string> expected;
    // Where the system's profile functions leave other bytes, our bytes
    // follow the rule that everything but the key's own line stays as it was.
    SystemFile system = SystemFile::Same;
};

// The file that a first save of the four settings produces; it is also the starting point of the
// replacing case.
const std::string SettingsSaved = "[Settings]\r\nTop=247\r\nLeft=262\r\nStayOnTop=1\r\nLanguage=0\r\n";

// One key per parsing rule. The case reading them writes nothing, so the file must come back
// unchanged.
const std::string Numbers = "[Settings]\r\n"
                            "Top=0x20\r\nLeft=$20\r\nA=12abc\r\nB=-5\r\nC=+7\r\nD=0x\r\n"
                            "E=$FFFFFFFF\r\nF=$100000000\r\nG=2147483648\r\nH=-2147483648\r\n"
                            "I=x1F\r\nJ=0X1f\r\nK=\"42\"\r\nL=\r\nM=   7\r\nN=0x-1\r\nO=$\r\n"
                            "P= 2147483647 \r\nQ=-0\r\nR=1 2\r\nS=0x80000000\r\nT=+-1\r\nU=4294967296\r\n";

// Each case runs on two new files. Expected is checked byte for byte against ours, and system says
// how closely the profile functions' file must match it.
const std::vector<IniCase> Cases = {
    {"no file: defaults, then the first save",
     std::nullopt,
     {Read{"Settings", "Top", Default}, Read{"Settings", "StayOnTop"}, Write{"Settings", "Top", "247"},
      Write{"Settings", "Left", "262"}, Write{"Settings", "StayOnTop", "1"}, Write{"Settings", "Language", "0"},
      Read{"Settings", "Left", 262}},
     SettingsSaved},
    {"reading never creates the file", std::nullopt, {Read{"Settings", "Top"}, Read{"Other", "x"}}, std::nullopt},
    {"0x, $ and signs",
     Numbers,
     {Read{"Settings", "Top", 32},    Read{"Settings", "Left", 32},   Read{"Settings", "A", Default},
      Read{"Settings", "B", -5},      Read{"Settings", "C", 7},       Read{"Settings", "D", Default},
      Read{"Settings", "E", -1},      Read{"Settings", "F", Default}, Read{"Settings", "G", Default},
      Read{"Settings", "H", Min32},   Read{"Settings", "I", 31},      Read{"Settings", "J", 31},
      Read{"Settings", "K", 42},      Read{"Settings", "L", Default}, Read{"Settings", "M", 7},
      Read{"Settings", "N", Default}, Read{"Settings", "O", Default}, Read{"Settings", "P", Max32},
      Read{"Settings", "Q", 0},       Read{"Settings", "R", Default}, Read{"Settings", "S", Min32},
      Read{"Settings", "T", Default}, Read{"Settings", "U", Default}, Read{"Settings", "missing", Default}},
     Numbers},
    {"case-insensitive sections and keys",
     "[settings]\r\ntop=5\r\nLEFT=6\r\n",
     {Read{"SETTINGS", "Top", 5}, Read{"Settings", "left", 6}, Write{"Settings", "TOP", "7"},
      Write{"SETTINGS", "Language", "1"}, Read{"settings", "language", 1}},
     "[settings]\r\ntop=7\r\nLEFT=6\r\nLanguage=1\r\n"},
    {"replacing keys where they stand",
     SettingsSaved,
     {Write{"Settings", "Left", "-500"}, Write{"Settings", "StayOnTop", "0"}, Read{"Settings", "Left", -500}},
     "[Settings]\r\nTop=247\r\nLeft=-500\r\nStayOnTop=0\r\nLanguage=0\r\n"},
    {"adding keys to existing sections",
     "[Settings]\r\nTop=1\r\n[Other]\r\nx=1\r\n",
     {Write{"Settings", "Language", "1"}, Write{"Other", "y", "2"}, Read{"Settings", "Language", 1}},
     "[Settings]\r\nTop=1\r\nLanguage=1\r\n[Other]\r\nx=1\r\ny=2\r\n"},
    {"adding a section",
     "[Other]\r\nx=1\r\n",
     {Write{"Settings", "Top", "247"}, Write{"Settings", "Left", "262"}},
     "[Other]\r\nx=1\r\n[Settings]\r\nTop=247\r\nLeft=262\r\n"},
    {"an empty file", "", {Write{"Settings", "Top", "1"}}, "[Settings]\r\nTop=1\r\n"},
    {"a section header without a line end", "[Settings]", {Write{"Settings", "Top", "1"}}, "[Settings]\r\nTop=1\r\n"},
    {"no line end after the last line",
     "[Settings]\r\nTop=1",
     {Write{"Settings", "Left", "2"}, Write{"Other", "x", "3"}},
     "[Settings]\r\nTop=1\r\nLeft=2\r\n[Other]\r\nx=3\r\n"},
    {"first of duplicate sections and keys",
     "[Settings]\r\nTop=1\r\nTop=2\r\n[Settings]\r\nLeft=3\r\n",
     {Read{"Settings", "Top", 1}, Read{"Settings", "Left", Default}, Write{"Settings", "Top", "9"},
      Write{"Settings", "Left", "4"}},
     "[Settings]\r\nTop=9\r\nTop=2\r\nLeft=4\r\n[Settings]\r\nLeft=3\r\n"},
    {"quotes, tabs, long values",
     "[Settings]\r\nA=\"quoted\"\r\nB='single'\r\nC=\"open\r\nD=\"\"\r\nE=\t9\t\r\nF=5 ; five\r\nG="
         + std::string(2100, '7') + "\r\n",
     {Read{"Settings", "A"}, Read{"Settings", "B"}, Read{"Settings", "C"}, Read{"Settings", "D"},
      Read{"Settings", "E", 9}, Read{"Settings", "F", Default}, Read{"Settings", "G", Default}},
     "[Settings]\r\nA=\"quoted\"\r\nB='single'\r\nC=\"open\r\nD=\"\"\r\nE=\t9\t\r\nF=5 ; five\r\nG="
         + std::string(2100, '7') + "\r\n"},
    {"writing empty and blank-edged values",
     "[Settings]\r\nA=1\r\n",
     {Write{"Settings", "A", ""}, Read{"Settings", "A"}, Write{"Settings", "B", " 5 "}, Read{"Settings", "B", 5}},
     "[Settings]\r\nA=\r\nB= 5 \r\n",
     SystemFile::Layout},
    {"a key before any section",
     "Top=5\r\n[Settings]\r\nLeft=1\r\n",
     {Read{"Settings", "Top", Default}, Write{"Settings", "Top", "6"}},
     "Top=5\r\n[Settings]\r\nLeft=1\r\nTop=6\r\n"},
    {"comments",
     "; Quarvel\r\n[Settings]\r\n; window position\r\nTop=1\r\n[Other]\r\n; none\r\nx=1\r\n",
     {Read{"Settings", "Top", 1}, Write{"Settings", "Top", "2"}, Write{"Other", "y", "5"}},
     "; Quarvel\r\n[Settings]\r\n; window position\r\nTop=2\r\n[Other]\r\n; none\r\nx=1\r\ny=5\r\n"},
    {"a new key goes after the section's last key, above a trailing comment",
     "[Settings]\r\nTop=1\r\n;Left=3\r\n[Other]\r\nx=1\r\n",
     {Read{"Settings", "Left", Default}, Write{"Settings", "Left", "4"}, Read{"Settings", "Left", 4}},
     "[Settings]\r\nTop=1\r\nLeft=4\r\n;Left=3\r\n[Other]\r\nx=1\r\n",
     SystemFile::Order},
    {"comments and blank lines",
     "; Quarvel\r\n\r\n[Settings]\r\n; window position\r\nTop=1\r\n\r\n[Other]\r\n; none\r\nx=1\r\n",
     {Read{"Settings", "Top", 1}, Write{"Settings", "Top", "2"}, Write{"Other", "x", "5"}},
     "; Quarvel\r\n\r\n[Settings]\r\n; window position\r\nTop=2\r\n\r\n[Other]\r\n; none\r\nx=5\r\n",
     SystemFile::Layout},
    {"a key added above the blank line that ends its section",
     "[Settings]\r\nTop=1\r\n\r\n[Other]\r\nx=1\r\n",
     {Write{"Settings", "Left", "2"}},
     "[Settings]\r\nTop=1\r\nLeft=2\r\n\r\n[Other]\r\nx=1\r\n",
     SystemFile::Layout},
    {"several blank lines stay",
     "[Settings]\r\nTop=1\r\n\r\n\r\n[Other]\r\nx=1\r\n",
     {Write{"Settings", "Top", "2"}},
     "[Settings]\r\nTop=2\r\n\r\n\r\n[Other]\r\nx=1\r\n",
     SystemFile::Layout},
    {"blanks around names and values",
     "[ Settings ]\r\n  Top = 12 \r\nLeft =  -3\r\n",
     {Read{"Settings", "Top", 12}, Read{"Settings", "Left", -3}, Write{"Settings", "Top", "13"}},
     "[ Settings ]\r\nTop=13\r\nLeft =  -3\r\n",
     SystemFile::Layout},
    {"a line without =",
     "[Settings]\r\njunk line\r\nTop=1\r\n",
     {Read{"Settings", "Top", 1}, Write{"Settings", "Left", "2"}},
     "[Settings]\r\njunk line\r\nTop=1\r\nLeft=2\r\n"},
    // Notepad's UTF-8 mark: no part of the first line, and kept. Windows' own
    // profile functions read it as text and append a second [Settings];
    // Wine's, like ours, do not.
    {"a UTF-8 mark before the first section",
     "\xEF\xBB\xBF[Settings]\r\nTop=1\r\n",
     {Read{"Settings", "Top", 1}, Write{"Settings", "Top", "2"}, Write{"Settings", "Left", "3"}},
     "\xEF\xBB\xBF[Settings]\r\nTop=2\r\nLeft=3\r\n"},
    {"LF line ends",
     "[Settings]\nTop=1\nLeft=2\n",
     {Read{"Settings", "Left", 2}, Write{"Settings", "Top", "5"}, Write{"Settings", "Language", "1"}},
     "[Settings]\nTop=5\nLeft=2\nLanguage=1\n",
     SystemFile::Layout},
};

// The file's lines without their layout: line ends, blank lines and the
// blanks around names, values and "=" gone.
std::string Layoutless(const std::string& bytes)
{
    // Trims blanks and tabs at both ends; an all-blank piece becomes empty.
    const auto trim = [](std::string_view s) {
        const std::size_t first = s.find_first_not_of(" \t");
        const std::size_t last = s.find_last_not_of(" \t");
        return first == std::string_view::npos ? std::string() : std::string(s.substr(first, last - first + 1));
    };
    std::string result;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        // Splitting at either CR or LF turns a CR LF end into an empty piece. That piece is
        // dropped below along with the real blank lines, so line ends and blank lines both vanish.
        std::size_t end = bytes.find_first_of("\r\n", begin);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = trim(std::string_view(bytes).substr(begin, end - begin));
        begin = end + 1;
        if (line.empty())
            continue;
        const std::size_t equals = line.find('=');
        // A section header keeps its brackets, with the name trimmed inside. A key line has its
        // name and value trimmed around the first =, so "  Top = 12 " becomes "Top=12". Comment
        // lines and lines without = stay as trimmed.
        if (line.front() == '[' && line.back() == ']')
            line = "[" + trim(std::string_view(line).substr(1, line.size() - 2)) + "]";
        else if (line.front() != ';' && equals != std::string::npos)
            line =
                trim(std::string_view(line).substr(0, equals)) + "=" + trim(std::string_view(line).substr(equals + 1));
        // Every kept line ends in LF whatever its original end was, which SortedLines relies on.
        result += line + "\n";
    }
    return result;
}

std::multiset<std::string> SortedLines(const std::string& text)
{
    // A multiset keeps duplicate lines, so only order is ignored, not how often a line occurs.
    std::multiset<std::string> lines;
    std::size_t begin = 0;
    // Text after the last LF is not taken; Layoutless output always ends in one.
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.insert(text.substr(begin, end - begin));
    return lines;
}

bool Exists(const std::string& path)
{
    // Any attributes at all mean the path exists, whether file or folder.
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    const HANDLE file =
        ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    // An ASSERT inside a helper returning void ends only this helper; the calling test goes on.
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    ASSERT_TRUE(::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    ::CloseHandle(file);
}

class IniDifferentialTest : public ::testing::Test
{
protected:
    // Fails every test at once if the temporary folder is not there.
    void SetUp() override { ASSERT_NE(::GetFileAttributesA(m_folder.file("").c_str()), INVALID_FILE_ATTRIBUTES); }
    void TearDown() override
    {
        // The system caches profiles it has read; this lets go of them before
        // the folder goes.
        ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, nullptr);
    }

    // A new name for every file: the system's cache never sees an old one.
    std::string NewFile(const std::string& stem)
    {
        // The shared counter gives names like ours-0.ini and system-1.ini, never reused within a
        // test.
        return m_folder.file(stem + "-" + std::to_string(m_fileCount++) + ".ini");
    }

    void Run(const Read& read, const TIniFile& ours, const std::string& system)
    {
        SCOPED_TRACE("read [" + read.section + "] " + read.key);
        EXPECT_EQ(ours.ReadString(read.section, read.key, "<none>"),
                  ProfileString(system, read.section, read.key, "<none>"));

        const std::string text = ProfileString(system, read.section, read.key, "");
        // Our integer reader is checked against the reference parse of the system's value text.
        // That text is read with an empty default, so a missing key falls back too.
        const std::int32_t value = ours.ReadInteger(read.section, read.key, Default);
        EXPECT_EQ(value, ReferenceInteger(text).value_or(Default)) << "value text \"" << text << '"';
        // A boolean is the integer read with 1 as fallback: "0" gives false, while a missing or
        // unparsable value and any other number give true.
        EXPECT_EQ(ours.ReadBool(read.section, read.key, true), ReferenceInteger(text).value_or(1) != 0);
        if (read.expected) {
            // Pins the number itself, so two readers agreeing on a wrong value still fail.
            EXPECT_EQ(value, *read.expected);
        }
    }

    static void Run(const Write& write, TIniFile& ours, const std::string& system)
    {
        SCOPED_TRACE("write [" + write.section + "] " + write.key + "=" + write.value);
        // Both writes must succeed; a failure in our writer would show as a thrown exception.
        EXPECT_NO_THROW(ours.WriteString(write.section, write.key, write.value));
        EXPECT_TRUE(::WritePrivateProfileStringA(write.section.c_str(), write.key.c_str(), write.value.c_str(),
                                                 system.c_str()));
    }

    const TempFolder m_folder{"quarvel-ini-"};
    int m_fileCount = 0;
};

TEST_F(IniDifferentialTest, SameValuesAndSameBytesAsTheProfileFunctions)
{
    // All cases share the fixture and its folder; the trace names the failing case.
    for (const IniCase& c : Cases) {
        SCOPED_TRACE(c.what);
        const std::string oursPath = NewFile("ours");
        const std::string systemPath = NewFile("system");
        // Without initial text neither file exists at first, as the no-file cases need.
        if (c.initial) {
            WriteBytes(oursPath, *c.initial);
            WriteBytes(systemPath, *c.initial);
        }
        {
            TIniFile ours(oursPath);
            // std::visit calls the Run overload for each step's type, so reads and writes
            // interleave in the listed order on both files.
            for (const Step& step : c.steps)
                std::visit([&](const auto& s) { Run(s, ours, systemPath); }, step);
            // Flushes our writes; the block ends our object before its file is read.
            ours.UpdateFile();
        }
        ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, systemPath.c_str());

        // Reading alone must leave no file behind, for ours and for the system.
        ASSERT_EQ(Exists(oursPath), c.expected.has_value());
        if (!c.expected) {
            EXPECT_FALSE(Exists(systemPath));
            continue;
        }
        EXPECT_EQ(ReadAnsiFile(oursPath), *c.expected);
        const std::string system = ReadAnsiFile(systemPath);
        switch (c.system) {
            // Same requires the system's bytes to equal ours exactly.
            case SystemFile::Same: EXPECT_EQ(system, *c.expected) << "the profile functions wrote other bytes"; break;
            // Layout compares both files after Layoutless. Order also sorts the lines, so a key
            // placed elsewhere in its section still matches.
            case SystemFile::Layout: EXPECT_EQ(Layoutless(system), Layoutless(*c.expected)); break;
            case SystemFile::Order:
                EXPECT_EQ(SortedLines(Layoutless(system)), SortedLines(Layoutless(*c.expected)));
                break;
        }
    }
}

// Our writes replace the file as a whole (a new file renamed over the old
// one), where the profile functions rewrite it in place: the file's identity
// is the one intended difference, its bytes are the same.
TEST_F(IniDifferentialTest, OurWriteReplacesTheWholeFile)
{
    const auto fileIndex = [](const std::string& path) -> std::uint64_t {
        // Opens with no access rights and all sharing modes, only to query the file's identity. A
        // failure returns 0, which the assert before the write rules out.
        const HANDLE file = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        BY_HANDLE_FILE_INFORMATION info = {};
        const bool ok = file != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(file, &info);
        if (file != INVALID_HANDLE_VALUE)
            ::CloseHandle(file);
        // The file index joins its high and low halves into one 64-bit value.
        return ok ? (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow : 0;
    };
    const std::string oursPath = NewFile("ours");
    const std::string systemPath = NewFile("system");
    WriteBytes(oursPath, SettingsSaved);
    WriteBytes(systemPath, SettingsSaved);
    const std::uint64_t oursBefore = fileIndex(oursPath);
    ASSERT_NE(oursBefore, 0u);

    TIniFile(oursPath).WriteInteger("Settings", "Top", 10);
    ASSERT_TRUE(::WritePrivateProfileStringA("Settings", "Top", "10", systemPath.c_str()));
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, systemPath.c_str());

    EXPECT_EQ(ReadAnsiFile(oursPath), ReadAnsiFile(systemPath));
    // A different index shows that the path now names another file than before the write.
    EXPECT_NE(fileIndex(oursPath), oursBefore);
}

} // namespace

#endif // _WIN32
