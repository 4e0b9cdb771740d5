/*
 * Tests how a checksum file is named, how its line is formatted and how lines are written to it.
 * The fixture gives each test a temporary folder and byte-exact read and write helpers that take
 * UTF-8 strings. POSIX-only tests hold a foreign flock, cap the file size in a forked child, and
 * run md5sum to confirm the written files verify.
 */
#include "ChecksumFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace std::string_literals;

namespace
{

struct NameCase
{
    std::string path;
    std::string expected;
};

} // namespace

// The last four characters of the name part are dropped only when the name is longer than four;
// then ".md5" is added. For example "archive.tar.gz" has 14 characters and keeps "archive.ta",
// "README" keeps "RE", and "abcd" stays whole.
TEST(ChecksumFileNameTest, CutsFourCharactersOfTheNameOnly)
{
#ifdef _WIN32
    // Both backslash and a drive colon end the folder part, so "C:abcd" keeps its four-character
    // name whole.
    const std::vector<NameCase> cases = {
        {R"(C:\Tools\setup.exe)", R"(C:\Tools\setup.md5)"}, {R"(C:\Data\archive.tar.gz)", R"(C:\Data\archive.ta.md5)"},
        {R"(C:\Data\page.html)", R"(C:\Data\page..md5)"},   {R"(C:\Data\README)", R"(C:\Data\RE.md5)"},
        {R"(C:\Data\abc)", R"(C:\Data\abc.md5)"},           {R"(C:\Data\abcd)", R"(C:\Data\abcd.md5)"},
        {R"(C:\Data\abcde)", R"(C:\Data\a.md5)"},           {"C:abcd", "C:abcd.md5"},
    };
#else
    // Each stray byte that is not valid UTF-8 counts as one character: the seven-character name
    // keeps its first three.
    const std::vector<NameCase> cases = {
        {"/Tools/setup.exe", "/Tools/setup.md5"},
        {"/Data/archive.tar.gz", "/Data/archive.ta.md5"},
        {"/Data/page.html", "/Data/page..md5"},
        {"/Data/README", "/Data/RE.md5"},
        {"/Data/abc", "/Data/abc.md5"},
        {"/Data/abcd", "/Data/abcd.md5"},
        {"/Data/abcde", "/Data/a.md5"},
        {"/Data/ab", "/Data/ab.md5"},
        {"setup.exe", "setup.md5"},
        {"abc", "abc.md5"},
        // Umlauts are single characters: cut whole, never half.
        {"/Data/Prüfung.txt", "/Data/Prüfung.md5"},
        {"/Data/notizen.größe", "/Data/notizen.g.md5"},
        {"/Data/äöüß", "/Data/äöüß.md5"},
        {"/Data/äöüßx", "/Data/ä.md5"},
        {"/Daten/Übergröße/ä", "/Daten/Übergröße/ä.md5"},
        // Broken UTF-8 right after a delimiter never hides the delimiter.
        {"/Data/\xA4\xA4"
         "abcde",
         "/Data/\xA4\xA4"
         "a.md5"},
        {"/Data/\xA4\xA4", "/Data/\xA4\xA4.md5"},
    };
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ChecksumFileName(c.path), c.expected);
    }
}

// The line is the checksum, two blanks and the name alone; on Windows the drive prefix goes too.
TEST(ChecksumFileLineTest, ChecksumTwoBlanksAndNameWithoutFolder)
{
    const std::string sum = "900150983cd24fb0d6963f7d28e17f72";
#ifdef _WIN32
    EXPECT_EQ(ChecksumFileLine(sum, R"(C:\Data\archive.tar.gz)"), sum + "  archive.tar.gz");
    EXPECT_EQ(ChecksumFileLine(sum, "C:setup.exe"), sum + "  setup.exe");
#else
    struct LineCase
    {
        std::string path;
        std::string expected;
    };
    // On POSIX a colon is part of the name. Names with a backslash, LF or CR are escaped as \\, \n
    // and \r, and the line gets a leading backslash.
    const std::vector<LineCase> cases = {
        {"/Data/archive.tar.gz", sum + "  archive.tar.gz"},
        {"/Data/my file.txt", sum + "  my file.txt"},
        {"/Daten/Prüfung größe.txt", sum + "  Prüfung größe.txt"},
        {"/Data/-rf.txt", sum + "  -rf.txt"},
        {"/Data/C:setup.exe", sum + "  C:setup.exe"},
        {"setup.exe", sum + "  setup.exe"},
        // GNU md5sum's escaping: a leading backslash marks an escaped line.
        {"/Data/a\\b.txt", "\\" + sum + "  a\\\\b.txt"},
        {"/Data/line\nbreak", "\\" + sum + "  line\\nbreak"},
        {"/Data/car\rriage", "\\" + sum + "  car\\rriage"},
        {"/Data/\\\n\r", "\\" + sum + "  \\\\\\n\\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ChecksumFileLine(sum, c.path), c.expected);
    }
#endif
}

// ---------------------------------------------------------------------------
// Writing checksum files

namespace
{

namespace fs = std::filesystem;

// Paths become UTF-8 byte strings, so the expectations compare the same bytes on every platform;
// FromUtf8 is the inverse.
std::string Utf8(const fs::path& p)
{
    const std::u8string s = p.u8string();
    return {s.begin(), s.end()};
}

fs::path FromUtf8(const std::string& s)
{
    return fs::path(std::u8string(s.begin(), s.end()));
}

class WriteToTextFileTest : public ::testing::Test
{
protected:
    std::string pathOf(const std::string& name) const { return Utf8(dir / FromUtf8(name)); }

    // Binary and trunc write exactly these bytes. ASSERT_TRUE in a helper returns only from the
    // helper, not from the test.
    static void writeBytes(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(FromUtf8(path), std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good());
    }

    static std::string readBytes(const std::string& path)
    {
        std::ifstream in(FromUtf8(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Members initialize in declaration order, so folder exists before dir asks for its path.
    const TempFolder folder{"quarvel-wtf-"};
    const fs::path dir = folder.path();
    const std::string line = "900150983cd24fb0d6963f7d28e17f72  setup.exe";
};

#ifndef _WIN32
// Holds an exclusive lock through its own open file description, as another
// program holding the file would.
class ForeignLock final
{
public:
    // The lock sits on this object's own open file description, so it conflicts with any flock
    // that WriteToTextFile takes through a separate open. LOCK_NB leaves locked false instead of
    // blocking.
    explicit ForeignLock(const std::string& path)
        : fd(::open(path.c_str(), O_RDONLY))
    {
        locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~ForeignLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

    bool locked = false;

private:
    int fd = -1;
};
#endif

} // namespace

TEST_F(WriteToTextFileTest, CreatesThenAppendsIdenticalLines)
{
    const std::string target = pathOf("setup.md5");
    ASSERT_TRUE(WriteToTextFile(target, line, true));
    EXPECT_EQ(readBytes(target), line + "\r\n");
    ASSERT_TRUE(WriteToTextFile(target, line, true));
    // Appending an identical line adds it again, each line with its own CR LF.
    EXPECT_EQ(readBytes(target), line + "\r\n" + line + "\r\n");
}

TEST_F(WriteToTextFileTest, WithoutAppendReplacesTheContent)
{
    const std::string target = pathOf("setup.md5");
    // The old content is longer than the new line, so any leftover bytes would show that the file
    // was not truncated.
    writeBytes(target, "old line one\r\nold line two, longer than the new one......................\r\n");
    ASSERT_TRUE(WriteToTextFile(target, line, false));
    EXPECT_EQ(readBytes(target), line + "\r\n");
}

TEST_F(WriteToTextFileTest, LastLineWithoutLineEndGetsOneFirst)
{
    // Only the last byte is looked at; the old bytes stay as they are.
    struct Case
    {
        const char* what;
        std::string old;
        std::string between;
    };
    // Only a last byte that is neither CR nor LF gets a CR LF inserted before the new line, and an
    // empty file gets none. The s suffix keeps the embedded NUL and the bytes after it in the
    // string.
    const std::vector<Case> cases = {
        {"empty file", "", ""},
        {"ends in CR LF", "d41d8cd98f00b204e9800998ecf8427e  empty\r\n", ""},
        {"ends in LF", "d41d8cd98f00b204e9800998ecf8427e  empty\n", ""},
        {"ends in CR", "d41d8cd98f00b204e9800998ecf8427e  empty\r", ""},
        {"no line end", "d41d8cd98f00b204e9800998ecf8427e  empty", "\r\n"},
        {"binary tail", "d41d8cd98f00b204e9800998ecf8427e  empty\r\n\xFF\x00 tail"s, "\r\n"},
        {"one byte", "x", "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = pathOf("sums.md5");
        // The same target is reused, and writeBytes truncates it, so each case starts from its own
        // old bytes.
        writeBytes(target, c.old);
        ASSERT_TRUE(WriteToTextFile(target, line, true));
        EXPECT_EQ(readBytes(target), c.old + c.between + line + "\r\n");
    }
}

TEST_F(WriteToTextFileTest, FailsWhenTheFileCannotBeOpened)
{
    fs::create_directory(dir / "folder.md5");
    writeBytes(pathOf("plain"), "x");
    struct Case
    {
        const char* what;
        std::string target;
    };
    // Each target fails in both modes. Afterwards the folder stays empty, the plain file keeps
    // "x", and no missing folder gets created.
    const std::vector<Case> cases = {
        {"a folder of that name", pathOf("folder.md5")},
        {"a path under a regular file", Utf8(dir / "plain" / "sub.md5")},
        {"a missing folder", Utf8(dir / "missing" / "sub.md5")},
    };
    for (const auto& c : cases) {
        for (const bool append : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (append ? ", append" : ", create"));
            EXPECT_FALSE(WriteToTextFile(c.target, line, append));
        }
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.md5"));
    EXPECT_TRUE(fs::is_empty(dir / "folder.md5"));
    EXPECT_EQ(readBytes(pathOf("plain")), "x");
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

// A save never appends to the file it describes: not by its own name (the
// checksum of list.md5), not through a hard or a symbolic link.
TEST_F(WriteToTextFileTest, SaveChecksumLineNeverWritesIntoTheHashedFile)
{
    enum class Link { None, Hard, Symbolic, HashedIsSymbolic };
    struct Row
    {
        const char* what;
        std::string hashed;
        std::optional<std::string> checksumFile; // its content before; none: missing
        Link link;
        bool saved;
    };
    // "list.md5" cut by four gives "list" plus ".md5", its own name, so the checksum file is the
    // hashed file itself.
    std::vector<Row> rows = {
        {"the checksum of the checksum file", "list.md5", "d41d8cd98f00b204e9800998ecf8427e  empty\r\n", Link::None,
         false},
        {"a hard link to the hashed file", "data.bin", std::nullopt, Link::Hard, false},
        {"a checksum file of its own", "setup.exe", "d41d8cd98f00b204e9800998ecf8427e  empty\r\n", Link::None, true},
        {"no checksum file yet", "setup.exe", std::nullopt, Link::None, true},
    };
#ifndef _WIN32
    // Symbolic links need special rights on Windows.
    rows.push_back({"a symbolic link to the hashed file", "image.iso", std::nullopt, Link::Symbolic, false});
    rows.push_back({"the hashed file a symbolic link to it", "sums.txt", "old\r\n", Link::HashedIsSymbolic, false});
#endif
    const std::string sum = "900150983cd24fb0d6963f7d28e17f72";
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A numbered subfolder per row lets names such as setup.exe repeat without clashing.
        const fs::path sub = dir / std::to_string(n++);
        fs::create_directory(sub);
        const std::string hashed = Utf8(sub / row.hashed);
        const std::string target = ChecksumFileName(hashed);
        if (row.checksumFile)
            writeBytes(target, *row.checksumFile);
        // The hashed file is made a link to the target instead of being written, since writeBytes
        // would follow the link and overwrite the target. When target equals hashed, the row's
        // content is already in place.
        if (row.link == Link::HashedIsSymbolic)
            fs::create_symlink(fs::path(target).filename(), hashed);
        else if (target != hashed)
            writeBytes(hashed, "abc");
        if (row.link == Link::Hard)
            fs::create_hard_link(hashed, target);
        if (row.link == Link::Symbolic)
            fs::create_symlink(fs::path(hashed).filename(), target);
        const std::string hashedBefore = readBytes(hashed);
        const std::string targetBefore = readBytes(target);

        EXPECT_EQ(SaveChecksumLine(hashed, sum), row.saved);

        EXPECT_EQ(readBytes(hashed), hashedBefore);
        // A refused save must leave both files byte for byte as they were; a successful one
        // appends exactly one CR LF line.
        EXPECT_EQ(readBytes(target), row.saved ? targetBefore + ChecksumFileLine(sum, hashed) + "\r\n" : targetBefore);
    }
}

#ifndef _WIN32
TEST_F(WriteToTextFileTest, FileHeldByAnotherProgramIsLeftAlone)
{
    const std::string target = pathOf("held.md5");
    const std::string old = "d41d8cd98f00b204e9800998ecf8427e  empty\r\n";
    writeBytes(target, old);
    {
        // The lock lives only in this block, and the append after it shows that the refusal came
        // from the lock.
        ForeignLock lock(target);
        ASSERT_TRUE(lock.locked);
        EXPECT_FALSE(WriteToTextFile(target, line, true));
        // Creating must not empty a file it could not lock.
        EXPECT_FALSE(WriteToTextFile(target, line, false));
        EXPECT_EQ(readBytes(target), old);
    }
    EXPECT_TRUE(WriteToTextFile(target, line, true));
    EXPECT_EQ(readBytes(target), old + line + "\r\n");
}

// Runs WriteToTextFile in a child whose file size limit lies `room` bytes
// above the target's length, so the write stops after that many bytes.
// Returns the child's answer: 0 failed, 1 reported success, 3 no limit.
int WriteWithLimitedRoom(const std::string& target, const std::string& line, rlim_t room)
{
    std::error_code ec;
    // The length is read before the fork and is zero for a missing file; the error_code overload
    // keeps file_size from throwing.
    const auto length = fs::exists(FromUtf8(target)) ? fs::file_size(FromUtf8(target), ec) : 0;
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // An existing 41-byte file with room 5 may grow to 46 bytes, so only 5 of the 45 bytes of
        // line and CR LF fit.
        const rlim_t limit = static_cast<rlim_t>(length) + room;
        const rlimit lim{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &lim) != 0)
            ::_exit(3);
        ::_exit(WriteToTextFile(target, line, true) ? 1 : 0);
    }
    int status = 0;
    // -1 covers a failed fork, a failed wait, or a child that did not exit normally.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(WriteToTextFileTest, ShortWriteFailsAndIsUndone)
{
    // A new file that gets nothing (or a part) of its line goes again; an
    // existing file, even an empty one, goes back to what it held.
    struct Case
    {
        const char* what;
        std::optional<std::string> old; // none: the file does not exist
        rlim_t room;
    };
    const std::vector<Case> cases = {
        {"existing file, part written", "d41d8cd98f00b204e9800998ecf8427e  empty\r\n", 5},
        {"existing file, nothing written", "d41d8cd98f00b204e9800998ecf8427e  empty\r\n", 0},
        {"existing empty file", "", 5},
        {"new file, part written", std::nullopt, 5},
        {"new file, nothing written", std::nullopt, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = pathOf("full" + std::to_string(n++) + ".md5");
        if (c.old)
            writeBytes(target, *c.old);
        // The child must report failure, and the file must then hold its old bytes or be gone.
        EXPECT_EQ(WriteWithLimitedRoom(target, line, c.room), 0) << "1: reported success, 3: no limit";
        if (c.old)
            EXPECT_EQ(readBytes(target), *c.old);
        else
            EXPECT_FALSE(fs::exists(FromUtf8(target)));
    }
}

TEST_F(WriteToTextFileTest, EscapedNamesVerifyWithMd5sum)
{
    // md5 of "abc" (RFC 1321 test suite).
    const std::string abcSum = "900150983cd24fb0d6963f7d28e17f72";
    const std::vector<std::string> names = {
        "setup.exe",       "my file.txt",     "Prüfung größe.txt", "-rf.txt",
        "back\\slash.txt", "line\nbreak.txt", "car\rriage.txt",    "all\\\n\r.txt",
    };
    int n = 0;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // Each name gets its own subfolder, so md5sum checks only the one line written there.
        const fs::path sub = dir / std::to_string(n++);
        fs::create_directory(sub);
        const std::string file = Utf8(sub / FromUtf8(name));
        writeBytes(file, "abc");
        const std::string sums = ChecksumFileName(file);
        ASSERT_TRUE(WriteToTextFile(sums, ChecksumFileLine(abcSum, file), true));

        // Single quotes keep blanks and the escaped characters away from the shell. "--" matters
        // because "-rf.txt" gives the checksum file "-rf.md5", which starts with a dash. Only the
        // exit status counts.
        const std::string check = "cd '" + Utf8(sub) + "' && md5sum --check --strict -- '"
            + Utf8(FromUtf8(sums).filename()) + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(check.c_str()), 0);

        // The check must be able to fail: a wrong checksum for the same name.
        writeBytes(file, "abd");
        EXPECT_NE(std::system(check.c_str()), 0);
    }
}

TEST_F(WriteToTextFileTest, LineAfterALastLineWithoutLineEndVerifiesWithMd5sum)
{
    // md5 of "abc" and of "" (RFC 1321 test suite).
    writeBytes(pathOf("a.txt"), "abc");
    writeBytes(pathOf("b.txt"), "");
    const std::string sums = pathOf("sums.md5");
    writeBytes(sums, "900150983cd24fb0d6963f7d28e17f72  a.txt"); // as an editor may leave it
    // The old last line has no line end, so the appended line must start on a line of its own.
    ASSERT_TRUE(WriteToTextFile(sums, ChecksumFileLine("d41d8cd98f00b204e9800998ecf8427e", pathOf("b.txt")), true));

    const std::string check = "cd '" + Utf8(dir) + "' && md5sum --check --strict sums.md5 2>&1";
    FILE* out = ::popen(check.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string report;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out))
        report += buffer;
    EXPECT_EQ(::pclose(out), 0) << report;
    // Exactly two OK lines show that md5sum read the old line and the new one separately, not
    // glued together.
    EXPECT_EQ(report, "a.txt: OK\nb.txt: OK\n");
}
#endif
