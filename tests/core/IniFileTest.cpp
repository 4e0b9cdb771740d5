/*
 * Tests TIniFile, which reads and writes key=value settings in sections of a text file, by writing
 * exact bytes to a file in a temporary folder and comparing what the class reads back or leaves on
 * disk. Each test builds fresh TIniFile objects on a path the fixture sets up, so every read sees
 * the disk rather than state kept from an earlier object. Write tests check the whole file byte
 * for byte, and also list the folder to show that no other file is left behind. On POSIX systems a
 * derived fixture forks a child, lowered from root to an unprivileged user when needed, to test
 * write refusals and the fallback of writing through the old file.
 */
#include "Exception.h"
#include "IniFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace
{
namespace fs = std::filesystem;

// Line ending of a file the class creates.
#ifdef _WIN32
const std::string kNewLine = "\r\n";
#else
const std::string kNewLine = "\n";
#endif

// Default passed to ReadInteger; no case expects 777 from a stored value, so a failed conversion
// shows up as this number.
constexpr std::int32_t kDefault = 777;

// Copies the UTF-8 bytes of the path into a std::string, the form TIniFile takes and that its
// error message quotes.
std::string ToUtf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Binary mode keeps CR bytes unchanged, which the line-ending cases depend on when they compare
// whole files.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates first, so a shorter file written in a loop leaves no bytes from the previous case.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A sorted set of names lets a test compare the folder against exactly the files it expects, so
// any leftover temporary file makes the comparison fail.
std::set<std::string> FolderEntries(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(ToUtf8(entry.path().filename()));
    return names;
}

// Expected text of the write failure; it must name the path exactly as it was given to TIniFile.
std::string WriteError(const fs::path& path)
{
    return "In " + ToUtf8(path) + " kann nicht geschrieben werden";
}

// m_temp is declared before m_folder, and members are initialised in declaration order, so
// m_folder can take its value from m_temp.path().
class IniFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::is_directory(m_folder));
        m_ini = m_folder / "qrvl.ini";
    }

    void TearDown() override
    {
        // The error_code overloads keep a failing iteration or chmod from throwing during
        // teardown.
        std::error_code ec;
        // Undo any read-only folder a test left so the tree can go.
        for (const auto& entry : fs::recursive_directory_iterator(m_folder, ec)) {
            if (entry.is_directory(ec))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
    }

    // A new object per call, so no test result depends on anything an earlier object kept in
    // memory.
    TIniFile Ini() const { return TIniFile(ToUtf8(m_ini)); }

    const TempFolder m_temp{"quarvel-ini-"};
    const fs::path m_folder = m_temp.path();
    fs::path m_ini;
};

// ---------------------------------------------------------------------------
// Reading

TEST_F(IniFileTest, ReadIntegerConvertsLikeTheProfileReader)
{
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    struct Case
    {
        std::string stored; // as it stands after "Top=" in the file
        std::int32_t expected;
    };
    // The cases show that 0x, 0X, $ and a bare x all start hex. Hex takes up to 32 bits and wraps
    // into the signed range: $FFFFFFFF gives -1, while the nine digits of $123456789 give the
    // default. Decimal must fit int32: 2147483648 gives the default. A sign before a hex prefix
    // fails. A leading blank is accepted but a trailing one is not: "\"7 \"" unquotes to "7 " and
    // gives the default.
    const std::vector<Case> cases = {
        {"0x20", 32},
        {"0X20", 32},
        {"$20", 32},
        {"x1F", 31},
        {"X1f", 31},
        {"$FFFFFFFF", -1},
        {"0x7fffffff", kMax},
        {"$12345678", 0x12345678},
        {"$123456789", kDefault},
        {"0x123456789", kDefault},
        {"0x", kDefault},
        {"$", kDefault},
        {"x", kDefault},
        {"-0x5", kDefault},
        {"-$5", kDefault},
        {"0x-5", kDefault},
        {"12abc", kDefault},
        {"99999999999", kDefault},
        {"-2147483648", kMin},
        {"2147483647", kMax},
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"+5", 5},
        {"-500", -500},
        {"00012", 12},
        {"0", 0},
        {" 7", 7},
        {"\" 7\"", 7},
        {"\"7 \"", kDefault},
        {"'0x10'", 16},
        {"", kDefault},
        {"-", kDefault},
        {"+-5", kDefault},
        {"1 2", kDefault},
        {"1.5", kDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Top=" + c.stored);
        // Only the value after "Top=" changes from case to case; the header and key stay fixed.
        WriteBytes(m_ini, "[Settings]\nTop=" + c.stored + "\n");
        EXPECT_EQ(Ini().ReadInteger("Settings", "Top", kDefault), c.expected);
    }
}

TEST_F(IniFileTest, ReadBoolIsZeroOrNotZero)
{
    struct Case
    {
        const char* line; // nullptr: key missing
        bool def;
        bool expected;
    };
    // A value that converts to a nonzero integer (-1, 0x10, 1) gives true, and a zero value (0,
    // $0) gives false. A value that does not convert, an empty value or a missing key gives def,
    // which is why "abc" appears with both defaults.
    const std::vector<Case> cases = {
        {"StayOnTop=-1", false, true},   {"StayOnTop=0x10", false, true}, {"StayOnTop=1", false, true},
        {"StayOnTop=0", true, false},    {"StayOnTop=$0", true, false},   {"StayOnTop=abc", true, true},
        {"StayOnTop=abc", false, false}, {"StayOnTop=", true, true},      {nullptr, true, true},
        {nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line ? c.line : "(missing)") + (c.def ? " def true" : " def false"));
        WriteBytes(m_ini, std::string("[Settings]\n") + (c.line ? c.line : "") + "\n");
        EXPECT_EQ(Ini().ReadBool("Settings", "StayOnTop", c.def), c.expected);
    }
}

TEST_F(IniFileTest, ReadStringFindsKeysLikeTheProfileReader)
{
    struct Case
    {
        const char* what;
        std::string file;
        std::string section;
        std::string key;
        std::string expected;
    };
    const std::string def = "<default>";
    // Names match without regard to case and with surrounding blanks trimmed, both in the file and
    // in the request. Only the first matching section and the first matching key count, so a later
    // [SETTINGS] is not searched. A header missing its closing bracket is no header, which leaves
    // Top=1 outside any section. The UTF-8 mark is skipped only at the very start of the file.
    const std::vector<Case> cases = {
        {"names ignore case", "[Settings]\nTop=5\n", "settings", "TOP", "5"},
        {"blanks around names and values", "  [ Settings ]  \n\t Top  =  5 \t\n", "Settings", "Top", "5"},
        {"blanks around asked names", "[Settings]\nTop=5\n", " Settings ", " Top ", "5"},
        {"CR LF lines", "[Settings]\r\nTop=5\r\n", "Settings", "Top", "5"},
        {"CR lines", "[Settings]\rTop=5\r", "Settings", "Top", "5"},
        {"no final line ending", "[Settings]\nTop=5", "Settings", "Top", "5"},
        {"double quotes", "[Settings]\nName=\" a b \"\n", "Settings", "Name", " a b "},
        {"single quotes", "[Settings]\nName='a b'\n", "Settings", "Name", "a b"},
        {"unmatched quotes kept", "[Settings]\nName=\"a b'\n", "Settings", "Name", "\"a b'"},
        {"lone quote kept", "[Settings]\nName=\"\n", "Settings", "Name", "\""},
        {"quoted empty", "[Settings]\nName=\"\"\n", "Settings", "Name", ""},
        {"empty value is not the default", "[Settings]\nTop=\n", "Settings", "Top", ""},
        {"value holding =", "[Settings]\nTop=a=b\n", "Settings", "Top", "a=b"},
        {"first key wins", "[Settings]\nTop=1\ntop=2\n", "Settings", "Top", "1"},
        {"only the first section counts", "[Settings]\nLeft=1\n[SETTINGS]\nTop=2\n", "Settings", "Top", def},
        {"key of another section", "[Other]\nTop=1\n[Settings]\nLeft=2\n", "Settings", "Top", def},
        {"key before any section", "Top=1\n[Settings]\n", "Settings", "Top", def},
        {"line without =", "[Settings]\nTop\n", "Settings", "Top", def},
        {"comment", "[Settings]\n;Top=1\n", "Settings", "Top", def},
        {"indented comment", "[Settings]\n  ; Top=1\n", "Settings", "Top", def},
        {"header without ]", "[Settings\nTop=1\n", "Settings", "Top", def},
        {"text after the header", "[Settings] ; note\nTop=1\n", "Settings", "Top", "1"},
        {"missing section", "[Other]\nTop=1\n", "Settings", "Top", def},
        {"empty file", "", "Settings", "Top", def},
        {"UTF-8 mark before the first section", "\xEF\xBB\xBF[Settings]\r\nTop=5\r\n", "Settings", "Top", "5"},
        {"a mark within the file is text", "[Other]\n\xEF\xBB\xBF[Settings]\nTop=5\n", "Settings", "Top", def},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(m_ini, c.file);
        EXPECT_EQ(Ini().ReadString(c.section, c.key, def), c.expected);
    }
}

TEST_F(IniFileTest, LongValuesAreCutToTheReadBuffer)
{
    // 2047 bytes are read whole; the three extra bytes of B are expected to be cut, so B reads
    // back equal to A.
    const std::string fits(2047, 'a');
    WriteBytes(m_ini, "[Settings]\nA=" + fits + "\nB=" + fits + "xyz\n");
    EXPECT_EQ(Ini().ReadString("Settings", "A", ""), fits);
    EXPECT_EQ(Ini().ReadString("Settings", "B", ""), fits);
}

// Each read uses its own object on a path that does not exist, and the file must still be absent
// afterwards.
TEST_F(IniFileTest, ReadingNeverCreatesTheFile)
{
    EXPECT_EQ(Ini().ReadInteger("Settings", "Top", kDefault), kDefault);
    EXPECT_TRUE(Ini().ReadBool("Settings", "StayOnTop", true));
    EXPECT_EQ(Ini().ReadString("Settings", "Top", "x"), "x");
    EXPECT_FALSE(fs::exists(m_ini));
}

// A folder at the file's path is read like a missing file: the default comes back and nothing is
// thrown.
TEST_F(IniFileTest, ReadingAFolderGivesTheDefault)
{
    fs::create_directory(m_ini);
    EXPECT_EQ(Ini().ReadInteger("Settings", "Top", kDefault), kDefault);
}

// ---------------------------------------------------------------------------
// Writing

TEST_F(IniFileTest, NewFileHoldsTheKeysInWriteOrder)
{
    {
        TIniFile ini(ToUtf8(m_ini));
        EXPECT_EQ(ini.FileName(), ToUtf8(m_ini));
        // Called on a file that does not yet exist, before any write; the expected bytes show it
        // adds nothing to the file.
        ini.UpdateFile();
        ini.WriteInteger("Settings", "Top", 247);
        ini.WriteInteger("Settings", "Left", -262);
        ini.WriteBool("Settings", "StayOnTop", true);
        ini.WriteInteger("Settings", "Language", 0);
        // Each write is on disk before the object goes.
        EXPECT_EQ(ReadBytes(m_ini),
                  "[Settings]" + kNewLine + "Top=247" + kNewLine + "Left=-262" + kNewLine + "StayOnTop=1" + kNewLine
                      + "Language=0" + kNewLine);
        // These overwrite existing keys in place, so the order of keys stays Top, Left, StayOnTop,
        // Language.
        ini.WriteBool("Settings", "StayOnTop", false);
        ini.WriteInteger("Settings", "Language", std::numeric_limits<std::int32_t>::min());
        EXPECT_FALSE(ini.ReadBool("Settings", "StayOnTop", true));
        EXPECT_EQ(ini.ReadInteger("Settings", "Left", kDefault), -262);
    }
    EXPECT_EQ(ReadBytes(m_ini),
              "[Settings]" + kNewLine + "Top=247" + kNewLine + "Left=-262" + kNewLine + "StayOnTop=0" + kNewLine
                  + "Language=-2147483648" + kNewLine);
    // Only the settings file is in the folder, so every write left no temporary file behind.
    EXPECT_EQ(FolderEntries(m_folder), std::set<std::string>{"qrvl.ini"});
}

TEST_F(IniFileTest, WritesChangeOnlyTheirOwnLine)
{
    struct Write
    {
        std::string section, key, value;
    };
    struct Case
    {
        const char* what;
        std::string before;
        std::vector<Write> writes;
        std::string after;
    };
    // Each case starts from the bytes in before, applies the writes in order on one object, and
    // expects exactly after. An added key goes after the section's last key line and before any
    // blank lines, comments or lines without = that follow it. When the file has a line ending to
    // copy, an added line uses it; kNewLine is used only where the file has none, as in the empty
    // file or a lone header.
    const std::vector<Case> cases = {
        {"CR LF file with comments, blanks and other sections",
         "; Quarvel\r\n\r\n[Other]\r\nTop=100\r\n\r\n[Settings]\r\n  top = 5 \r\nLeft=7\r\n"
         "; heads the next section\r\n[Extra]\r\nodd line\r\n",
         {{"Settings", "Top", "247"}, {"Settings", "StayOnTop", "1"}, {"Third", "Key", "2"}},
         "; Quarvel\r\n\r\n[Other]\r\nTop=100\r\n\r\n[Settings]\r\ntop=247\r\nLeft=7\r\nStayOnTop=1\r\n"
         "; heads the next section\r\n[Extra]\r\nodd line\r\n[Third]\r\nKey=2\r\n"},
        // The replaced line keeps the key's spelling in the file and loses its
        // blanks and quotes, as the profile writer does.
        {"case-insensitive names keep the file's spelling",
         "[settings]\nTOP = \"1\" \n",
         {{"Settings", "Top", "2"}, {"SETTINGS", "Left", "3"}},
         "[settings]\nTOP=2\nLeft=3\n"},
        {"added key goes before trailing blank lines",
         "[Settings]\nTop=1\n\n\n[Other]\nA=1\n",
         {{"Settings", "Left", "2"}},
         "[Settings]\nTop=1\nLeft=2\n\n\n[Other]\nA=1\n"},
        {"added key goes after the last key",
         "[Settings]\nTop=1\nodd line\n; next\n[Other]\n",
         {{"Settings", "Left", "2"}},
         "[Settings]\nTop=1\nLeft=2\nodd line\n; next\n[Other]\n"},
        {"section without keys",
         "[Settings]\n; only a comment\n\n[Other]\n",
         {{"Settings", "Top", "1"}},
         "[Settings]\n; only a comment\nTop=1\n\n[Other]\n"},
        {"first of duplicate keys replaced",
         "[Settings]\nTop=1\nTop=2\n",
         {{"Settings", "Top", "9"}},
         "[Settings]\nTop=9\nTop=2\n"},
        {"first of duplicate sections used",
         "[Settings]\nA=1\n[Settings]\nTop=2\n",
         {{"Settings", "Top", "9"}},
         "[Settings]\nA=1\nTop=9\n[Settings]\nTop=2\n"},
        {"replace in a last line without line ending",
         "[Settings]\nTop=1",
         {{"Settings", "Top", "2"}},
         "[Settings]\nTop=2"},
        {"add after a last line without line ending",
         "[Settings]\nTop=1",
         {{"Settings", "Left", "3"}},
         "[Settings]\nTop=1\nLeft=3\n"},
        {"add to a header without line ending",
         "[Settings]",
         {{"Settings", "Top", "1"}},
         "[Settings]" + kNewLine + "Top=1" + kNewLine},
        {"new section after a last line without line ending",
         "[Other]\r\nA=1",
         {{"Settings", "Top", "5"}},
         "[Other]\r\nA=1\r\n[Settings]\r\nTop=5\r\n"},
        {"file without sections",
         "Top=1\nfree text\n",
         {{"Settings", "Top", "5"}},
         "Top=1\nfree text\n[Settings]\nTop=5\n"},
        {"CR line endings", "[Settings]\rTop=1\r", {{"Settings", "Left", "2"}}, "[Settings]\rTop=1\rLeft=2\r"},
        // Ending the new line with the file's first line end (a lone CR) would
        // join it to the blank line after it, whose LF is all it holds.
        {"added line ends like the line before it",
         "; old\r[Settings]\n\n[Other]\n",
         {{"Settings", "Top", "1"}},
         "; old\r[Settings]\nTop=1\n\n[Other]\n"},
        {"empty file", "", {{"Settings", "Top", "1"}}, "[Settings]" + kNewLine + "Top=1" + kNewLine},
        // As Notepad saves UTF-8: the mark is no part of the first line, and stays.
        {"UTF-8 mark before the first section",
         "\xEF\xBB\xBF[Settings]\r\nTop=1\r\n",
         {{"Settings", "Top", "2"}, {"Settings", "Left", "3"}},
         "\xEF\xBB\xBF[Settings]\r\nTop=2\r\nLeft=3\r\n"},
        {"only a UTF-8 mark",
         "\xEF\xBB\xBF",
         {{"Settings", "Top", "1"}},
         "\xEF\xBB\xBF[Settings]" + kNewLine + "Top=1" + kNewLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(m_ini, c.before);
        // One object serves all writes of a case, so each read-back below also checks the object's
        // view right after its own write.
        TIniFile ini(ToUtf8(m_ini));
        for (const Write& w : c.writes) {
            ini.WriteString(w.section, w.key, w.value);
            EXPECT_EQ(ini.ReadString(w.section, w.key, "<default>"), w.value);
        }
        EXPECT_EQ(ReadBytes(m_ini), c.after);
    }
    EXPECT_EQ(FolderEntries(m_folder), std::set<std::string>{"qrvl.ini"});
}

// ---------------------------------------------------------------------------
// Damaged and unusual files

TEST_F(IniFileTest, BinaryFileReadsDefaultsAndKeepsItsBytes)
{
    // The length is given explicitly because the literal holds NUL bytes, which would otherwise
    // end the string early.
    const std::string binary("\0\x01\xff\xfe\x80=\xc3\x28\r\n\0\0 =\xf0\x9f\x92 \r\n\x7f\xe0\x80\x80", 24);
    WriteBytes(m_ini, binary);
    EXPECT_EQ(Ini().ReadInteger("Settings", "Top", kDefault), kDefault);

    Ini().WriteInteger("Settings", "Top", 5);
    // The original bytes stay whole; the new section follows a line end added after them.
    EXPECT_EQ(ReadBytes(m_ini), binary + "\r\n[Settings]\r\nTop=5\r\n");
    EXPECT_EQ(Ini().ReadInteger("Settings", "Top", kDefault), 5);
}

TEST_F(IniFileTest, RandomBytesNeitherCrashNorHideAWrite)
{
    // A fixed seed makes the noise the same on every run, so a failure can be repeated.
    std::mt19937 generator(20240601);
    std::string noise(256 * 1024, '\0');
    for (char& c : noise)
        c = static_cast<char>(generator());
    WriteBytes(m_ini, noise);
    // The result is ignored: this read only has to come back without crashing on the noise.
    Ini().ReadString("Settings", "Top", "");

    Ini().WriteInteger("Settings", "Top", -5);
    EXPECT_EQ(Ini().ReadInteger("Settings", "Top", kDefault), -5);
    // The noise survives as the file's prefix, so the write only appended after it.
    EXPECT_EQ(ReadBytes(m_ini).substr(0, noise.size()), noise);
}

TEST_F(IniFileTest, TenMegabyteFile)
{
    std::string big = "[Settings]\nTop=1\n[Big]\n";
    // Lines are added until the text reaches 10 MiB, which puts key99999 inside [Big].
    for (int i = 0; big.size() < 10 * 1024 * 1024; ++i)
        big += "key" + std::to_string(i) + "=value " + std::to_string(i) + "\n";
    big += "[Last]\nLong=" + std::string(1024 * 1024, '7');
    WriteBytes(m_ini, big);

    EXPECT_EQ(Ini().ReadInteger("Settings", "Top", kDefault), 1);
    EXPECT_EQ(Ini().ReadString("Big", "KEY99999", ""), "value 99999");
    // The 1 MiB value is cut to the 2047 bytes a read returns.
    EXPECT_EQ(Ini().ReadString("Last", "Long", ""), std::string(2047, '7'));
    // 2047 sevens far exceed int32, so the conversion fails and the default comes back.
    EXPECT_EQ(Ini().ReadInteger("Last", "Long", kDefault), kDefault);
    EXPECT_EQ(Ini().ReadInteger("Settings", "Left", kDefault), kDefault);

    Ini().WriteInteger("Settings", "Left", 2);
    std::string expected = big;
    // Left=2 goes right after Top=1, the last key of [Settings], which is the 17 bytes of
    // "[Settings]\nTop=1\n", and so before [Big].
    expected.insert(std::string("[Settings]\nTop=1\n").size(), "Left=2\n");
    EXPECT_EQ(ReadBytes(m_ini), expected);
}

// A file far too large for settings is never loaded whole: reads give the
// defaults, a write fails and leaves the file as it was. The sizes from 4 GiB on
// are what a size cut to 32 bits would take for 0 bytes or for the first line.
TEST_F(IniFileTest, FileAboveTheSizeLimitIsNeitherLoadedNorWritten)
{
    const std::string head = "[Settings]\r\nTop=5\r\n";
    struct Row
    {
        const char* name;
        std::uintmax_t size;
        bool loads;
    };
    // head is 19 bytes, so 4 GiB + 19 cut to 32 bits becomes 19, exactly the length of head.
    const Row rows[] = {
        {"at the limit", TIniFile::MaxFileSize, true},
        {"one byte above the limit", TIniFile::MaxFileSize + 1, false},
        {"4 GiB", std::uintmax_t{4} << 30, false},
        {"4 GiB and the first line", (std::uintmax_t{4} << 30) + head.size(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes(m_ini, head);
        fs::resize_file(m_ini, row.size); // the rest is a hole: no disk, no time
        if (row.loads) {
            EXPECT_EQ(Ini().ReadInteger("Settings", "Top", kDefault), 5);
        } else {
            EXPECT_EQ(Ini().ReadInteger("Settings", "Top", kDefault), kDefault);
            EXPECT_EQ(Ini().ReadString("Settings", "Top", "none"), "none");
            try {
                Ini().WriteInteger("Settings", "Left", 2);
                ADD_FAILURE() << "no exception";
            } catch (const EIniFileException& e) {
                EXPECT_EQ(e.Message(), WriteError(m_ini));
            }
            // The write failed without shrinking the file or rewriting its start.
            EXPECT_EQ(fs::file_size(m_ini), row.size);
            std::ifstream in(m_ini, std::ios::binary);
            std::string start(head.size(), '\0');
            in.read(start.data(), static_cast<std::streamsize>(start.size()));
            EXPECT_EQ(start, head);
        }
        fs::remove(m_ini);
    }
}

// ---------------------------------------------------------------------------
// Failing writes

TEST_F(IniFileTest, UnwritablePathThrowsAndLeavesNothingBehind)
{
    // Three unwritable targets: a path below a regular file, a path below a folder that does not
    // exist, and a path that is itself a folder.
    WriteBytes(m_folder / "afile", "not a folder");
    fs::create_directory(m_folder / "folder.ini");
    for (const fs::path& path :
         {m_folder / "afile" / "qrvl.ini", m_folder / "missing" / "qrvl.ini", m_folder / "folder.ini"}) {
        SCOPED_TRACE(ToUtf8(path));
        TIniFile ini(ToUtf8(path));
        try {
            ini.WriteInteger("Settings", "Top", 1);
            ADD_FAILURE() << "no exception";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(e.Message(), WriteError(path));
        }
        // After the failed write, the same object reads the default, so it kept no value that was
        // never stored.
        EXPECT_EQ(ini.ReadInteger("Settings", "Top", kDefault), kDefault);
    }
    EXPECT_EQ(ReadBytes(m_folder / "afile"), "not a folder");
    EXPECT_TRUE(fs::is_directory(m_folder / "folder.ini"));
    EXPECT_TRUE(fs::is_empty(m_folder / "folder.ini"));
    EXPECT_EQ(FolderEntries(m_folder), (std::set<std::string>{"afile", "folder.ini"}));
}

TEST_F(IniFileTest, MessageNamesThePathAsGiven)
{
    WriteBytes(m_folder / "afile", "");
    // The .. step passes through a regular file, and the message must quote this text unchanged
    // rather than a resolved path.
    const std::string given = ToUtf8(m_folder) + "/afile/../afile/qrvl.ini";
    TIniFile ini(given);
    try {
        ini.WriteBool("Settings", "StayOnTop", true);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "In " + given + " kann nicht geschrieben werden");
    }
}

#ifndef _WIN32

// Fails the calling test when stat fails; st then stays zeroed.
struct stat StatOf(const fs::path& path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st;
}

TEST_F(IniFileTest, ReplacedFileKeepsItsModeAndLinks)
{
    WriteBytes(m_ini, "[Settings]\nTop=1\n");
    // Mode 0640: owner read and write, group read.
    fs::permissions(m_ini, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = m_folder / "link.ini";
    // The link's target is the bare file name, so it resolves within the same folder.
    fs::create_symlink(m_ini.filename(), link);

    // Written through the link; afterwards the link must still be a link, and the real file must
    // hold the new value.
    TIniFile(ToUtf8(link)).WriteInteger("Settings", "Top", 2);

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(m_ini), "[Settings]\nTop=2\n");
    EXPECT_EQ(StatOf(m_ini).st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries(m_folder), (std::set<std::string>{"qrvl.ini", "link.ini"}));
}

// Permission cases need an unprivileged process: root may write anywhere. The
// write runs in a child that drops to "nobody" when we are root.
class IniFilePermissionTest : public IniFileTest
{
protected:
    // Exit codes the child passes back to the parent through its exit status.
    enum Outcome { Written = 0, Refused = 1, WrongMessage = 2, OtherError = 3, NoDrop = 4 };

    void SetUp() override
    {
        IniFileTest::SetUp();
        m_root = ::geteuid() == 0;
        if (m_root) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody)
                GTEST_SKIP() << "no user 'nobody' to drop to";
            m_uid = nobody->pw_uid;
            m_gid = nobody->pw_gid;
        }
        m_dir = m_folder / "app";
        fs::create_directory(m_dir);
        m_ini = m_dir / "qrvl.ini";
        // Mode 0755 on the parent folder lets the user the child drops to reach app.
        fs::permissions(m_folder,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                            | fs::perms::others_exec);
    }

    // Makes the folder and (when present) the file writable or not for the
    // child's user.
    void Prepare(bool folderWritable, bool fileWritable)
    {
        // Mode 0555 by itself. Under root, ownership decides writability: the owner's write bit
        // lets only nobody write when it owns the folder or file, and root owns it otherwise.
        // Without root, the test process's own write bit is switched on or off.
        const fs::perms readable = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
            | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
        if (m_root) {
            ASSERT_EQ(::chown(m_dir.c_str(), folderWritable ? m_uid : 0, folderWritable ? m_gid : 0), 0);
            fs::permissions(m_dir, readable | fs::perms::owner_write);
            if (fs::exists(m_ini)) {
                ASSERT_EQ(::chown(m_ini.c_str(), fileWritable ? m_uid : 0, fileWritable ? m_gid : 0), 0);
                fs::permissions(m_ini,
                                fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                                    | fs::perms::others_read);
            }
        } else {
            fs::permissions(m_dir, readable | (folderWritable ? fs::perms::owner_write : fs::perms::none));
            if (fs::exists(m_ini))
                fs::permissions(m_ini,
                                fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read
                                    | (fileWritable ? fs::perms::owner_write : fs::perms::none));
        }
    }

    Outcome WriteTopInChild(std::int32_t value)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Groups are dropped first, then the gid, then the uid, since after setuid the process
            // can no longer change its groups.
            if (m_root && (::setgroups(0, nullptr) != 0 || ::setgid(m_gid) != 0 || ::setuid(m_uid) != 0))
                ::_exit(NoDrop);
            // Every branch ends in _exit, so the forked copy never returns into the test body and
            // runs no destructors or exit handlers shared with the parent.
            try {
                TIniFile(ToUtf8(m_ini)).WriteInteger("Settings", "Top", value);
                ::_exit(Written);
            } catch (const EIniFileException& e) {
                ::_exit(e.Message() == WriteError(m_ini) ? Refused : WrongMessage);
            } catch (...) {
                ::_exit(OtherError);
            }
        }
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status));
        // A status that is not a normal exit fails the expectation above, and the cast below then
        // yields an arbitrary Outcome.
        return static_cast<Outcome>(WEXITSTATUS(status));
    }

    bool m_root = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    fs::path m_dir;
};

TEST_F(IniFilePermissionTest, WriteReplacesInPlaceOrRefusesWholly)
{
    struct Case
    {
        const char* what;
        bool folderWritable;
        bool fileWritable;
        Outcome expected;
        // Compared by inode: a replace by rename gives the path a new inode, while a write in
        // place keeps it.
        bool sameFile; // written through the old file rather than replaced
    };
    const std::vector<Case> cases = {
        {"both writable: atomic replace", true, true, Written, false},
        {"folder refuses: written in place", false, true, Written, true},
        {"read-only file is left alone", true, false, Refused, true},
        {"neither writable", false, false, Refused, true},
    };
    // The new value is shorter, so a write in place must also cut the file.
    const std::string before = "; keep\r\n[Settings]\r\nTop=123456\r\nLeft=2\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A previous case may have left app read-only for the test process, so write access is
        // restored before the file is recreated.
        fs::permissions(m_dir, fs::perms::owner_all);
        fs::remove(m_ini);
        WriteBytes(m_ini, before);
        Prepare(c.folderWritable, c.fileWritable);
        const ino_t inode = StatOf(m_ini).st_ino;

        EXPECT_EQ(WriteTopInChild(-5), c.expected);

        EXPECT_EQ(ReadBytes(m_ini), c.expected == Written ? "; keep\r\n[Settings]\r\nTop=-5\r\nLeft=2\r\n" : before);
        EXPECT_EQ(StatOf(m_ini).st_ino == inode, c.sameFile);
        EXPECT_EQ(FolderEntries(m_dir), std::set<std::string>{"qrvl.ini"});
    }
}

TEST_F(IniFilePermissionTest, ReadOnlyFolderWithoutFileRefuses)
{
    Prepare(false, false);
    // With no file to write through and a folder that refuses new files, the write must fail and
    // create nothing.
    EXPECT_EQ(WriteTopInChild(1), Refused);
    EXPECT_TRUE(fs::is_empty(m_dir));
}

// In a shared sticky folder the temporary file can be made but not renamed
// over a file of another owner; the write then goes through the old file.
TEST_F(IniFilePermissionTest, StickyFolderFallsBackToWritingInPlace)
{
    if (!m_root)
        GTEST_SKIP() << "needs root to own the file while another user writes it";
    WriteBytes(m_ini, "[Settings]\nTop=1\n");
    // Mode 1777: anyone may create files in the folder, but the sticky bit stops nobody from
    // renaming over the file root owns.
    fs::permissions(m_dir, fs::perms::all | fs::perms::sticky_bit);
    fs::permissions(m_ini,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write
                        | fs::perms::others_read | fs::perms::others_write);
    const ino_t inode = StatOf(m_ini).st_ino;

    EXPECT_EQ(WriteTopInChild(2), Written);

    EXPECT_EQ(ReadBytes(m_ini), "[Settings]\nTop=2\n");
    // Same inode: the child wrote through the existing file instead of replacing it.
    EXPECT_EQ(StatOf(m_ini).st_ino, inode);
    EXPECT_EQ(FolderEntries(m_dir), std::set<std::string>{"qrvl.ini"});
}

#endif // !_WIN32

} // namespace
