/*
 * Checks OsFile's open modes, its reads, writes, seeks and truncation, the lock a handle holds for
 * its life, and the whole-or-nothing replacements and queries it offers as static calls. Each test
 * gets a fresh fixture and so a new TempFolder. path only names a file in it, while contents and
 * entries read the folder back with the standard library alone, apart from OsFile. FullDisk sets
 * the shared OsFile::testFaults while it lives and resets them when it goes, so each faulty run
 * stays within one block and cannot leak into the next test.
 */
#include "Exception.h"
#include "OsFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace
{

namespace fs = std::filesystem;

class OsFileTest : public ::testing::Test
{
protected:
    // Only builds the name; the checks with fs::exists on missing names show that it makes no
    // file.
    std::string path(const std::string& name) const { return m_folder.file(name); }
    std::string write(const std::string& name, const std::string& content) const
    {
        return m_folder.write(name, content);
    }
    // Lists the names directly in the folder as a set, so a check that exactly settings.ini
    // remains catches any temporary file left beside it, whatever the directory order.
    std::set<std::string> entries() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    // Reads in binary mode so that \r\n, \0 and high bytes come back exactly as written.
    static std::string contents(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // GoogleTest makes a new fixture object for every test, so each test starts in its own empty
    // folder.
    const TempFolder m_folder{"quarvel-osfile-"};
};

TEST_F(OsFileTest, CreateMakesAMissingFileAndEmptiesAnExistingOne)
{
    const std::string fresh = path("fresh.md5");
    {
        OsFile file = OsFile::open(fresh, OsFile::Mode::ReadWriteCreate);
        EXPECT_TRUE(file.writeAll("new line\n", 9));
        EXPECT_TRUE(file.close());
    }
    EXPECT_EQ(contents(fresh), "new line\n");

    {
        // Reopening the same name with ReadWriteCreate empties it: size is 0 before anything is
        // written.
        OsFile file = OsFile::open(fresh, OsFile::Mode::ReadWriteCreate);
        EXPECT_EQ(file.size(), 0);
        EXPECT_TRUE(file.writeAll("other\n", 6));
    }
    // This handle is not closed explicitly; the check after the block shows its write is in the
    // file once it goes out of scope.
    EXPECT_EQ(contents(fresh), "other\n");
}

TEST_F(OsFileTest, CreateNewRefusesAnExistingFileAndCanTakeItsFileAway)
{
    const std::string old = write("old.md5", "kept\n");
    // CreateNew must fail on an existing name and leave its bytes alone.
    EXPECT_THROW(OsFile::open(old, OsFile::Mode::CreateNew), EFOpenError);
    EXPECT_EQ(contents(old), "kept\n");

    const std::string fresh = path("fresh.md5");
    OsFile file = OsFile::open(fresh, OsFile::Mode::CreateNew);
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(file.writeAll("part", 4));
    // removeAndClose deletes the half-written file and closes the handle; a later close finds
    // nothing open and still reports success.
    EXPECT_TRUE(file.removeAndClose());
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_TRUE(file.close()); // already closed: nothing left to do
}

TEST_F(OsFileTest, AppendAtTheEndAndTruncate)
{
    const std::string file = write("sums.md5", "first\n");
    OsFile handle = OsFile::open(file, OsFile::Mode::ReadWriteExisting);
    // seekEnd returns the new offset, here the 6 bytes of "first\n", so the 7 bytes written land
    // after them and size becomes 6 + 7 = 13.
    EXPECT_EQ(handle.seekEnd(), 6);
    EXPECT_TRUE(handle.writeAll("second\n", 7));
    EXPECT_EQ(handle.size(), 13);

    char buffer[32] = {};
    EXPECT_EQ(handle.seek(6), 6);
    EXPECT_EQ(handle.read(buffer, sizeof buffer), 7);
    EXPECT_EQ(std::string(buffer, 7), "second\n");
    // A second read at end of file returns 0, not an error.
    EXPECT_EQ(handle.read(buffer, sizeof buffer), 0);

    // Truncating to 5 drops the newline of "first\n" and the whole appended line.
    EXPECT_TRUE(handle.truncate(5));
    EXPECT_EQ(handle.size(), 5);
    EXPECT_TRUE(handle.close());
    EXPECT_EQ(contents(file), "first");
}

TEST_F(OsFileTest, OpenErrorsNameTheFile)
{
    fs::create_directory(path("folder"));
    const std::string present = write("present", "x");
    // Each row is a name and mode that must fail: a missing file for the two modes that need one,
    // a folder for every mode, a path below a regular file, and an existing name for CreateNew.
    const struct
    {
        std::string file;
        OsFile::Mode mode;
    } rows[] = {
        {path("missing"), OsFile::Mode::ReadWriteExisting},
        {path("missing"), OsFile::Mode::ReadExisting},
        {path("folder"), OsFile::Mode::ReadWriteExisting},
        {path("folder"), OsFile::Mode::ReadWriteCreate},
        {present + "/below-a-file", OsFile::Mode::ReadWriteCreate},
        {present, OsFile::Mode::CreateNew},
        {path("folder"), OsFile::Mode::CreateNew},
    };
    for (const auto& row : rows) {
        // Mode is printed as its number because the trace needs a string.
        SCOPED_TRACE(row.file + " mode " + std::to_string(static_cast<int>(row.mode)));
        try {
            OsFile::open(row.file, row.mode);
            ADD_FAILURE() << "no EFOpenError";
        } catch (const EFOpenError& e) {
            // rfind from position 0 is a prefix test: the message must start with the quoted path
            // and may then add the system's reason.
            EXPECT_EQ(e.Message().rfind("Cannot open file \"" + row.file + "\". ", 0), 0u) << e.Message();
        }
    }
    // No failing open may have created or changed a file.
    EXPECT_FALSE(fs::exists(path("missing")));
    EXPECT_EQ(contents(present), "x");
}

TEST_F(OsFileTest, MovedAndClosedHandles)
{
    const std::string file = write("data", "abc");
    OsFile first = OsFile::open(file, OsFile::Mode::ReadExisting);
    // The move leaves first with nothing open, so closing it succeeds and does nothing, while
    // second owns the open file.
    OsFile second = std::move(first);
    EXPECT_TRUE(first.close());
    EXPECT_EQ(second.size(), 3);

    // The lock travels with the handle and ends with it.
    EXPECT_THROW(OsFile::open(file, OsFile::Mode::ReadExisting), EFOpenError);
    EXPECT_TRUE(second.close());
    EXPECT_TRUE(second.close());
    // A closed handle throws EReadError on size rather than returning a value.
    EXPECT_THROW(second.size(), EReadError);
    OsFile third = OsFile::open(file, OsFile::Mode::ReadExisting);
    EXPECT_EQ(third.size(), 3);
}

// The replacement is whole or nothing, and no new file is left beside it.
TEST_F(OsFileTest, ReplaceAtomicallyWritesTheWholeContent)
{
    // The binary row uses the (pointer, length) constructor because its leading \0 would otherwise
    // end the string at zero bytes; its \r\n must also come back untranslated.
    const struct
    {
        const char* what;
        const char* before; // nullptr: no file yet
        std::string after;
    } cases[] = {
        {"new file", nullptr, "[Settings]\r\nTop=1\r\n"},
        {"longer content", "short", "much longer content than before"},
        {"shorter content", "a long old content with many bytes", "tiny"},
        {"empty content", "old", ""},
        {"binary content", "old", std::string("\0\xff\r\n\x80", 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = path("settings.ini");
        // Removes the previous case's result so every case starts from its own before state;
        // removing a missing file is not an error.
        fs::remove(file);
        if (c.before)
            write("settings.ini", c.before);
        EXPECT_EQ(OsFile::replaceAtomically(file, c.after), OsFile::ReplaceResult::Done);
        EXPECT_EQ(contents(file), c.after);
        // Only the target remains: no temporary file from the replacement is left.
        EXPECT_EQ(entries(), std::set<std::string>{"settings.ini"});
    }
}

TEST_F(OsFileTest, ReplaceRefusedByTheFolderChangesNothing)
{
    const std::string present = write("present", "x");
    const std::string folder = path("folder");
    fs::create_directory(folder);
    // Below a regular file no new file can be made; a folder cannot be
    // replaced by a file.
    EXPECT_EQ(OsFile::replaceAtomically(present + "/below.ini", "new"), OsFile::ReplaceResult::FolderRefused);
    // A missing parent folder is refused the same way, and nothing is created along the path.
    EXPECT_EQ(OsFile::replaceAtomically(path("missing") + "/x.ini", "new"), OsFile::ReplaceResult::FolderRefused);
    EXPECT_EQ(OsFile::replaceAtomically(folder, "new"), OsFile::ReplaceResult::FolderRefused);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(contents(present), "x");
    // The refused calls added no entry to the folder.
    EXPECT_EQ(entries(), (std::set<std::string>{"present", "folder"}));
}

TEST_F(OsFileTest, RewriteInPlaceKeepsTheFileAndCutsIt)
{
    // The old content is 18 bytes and the new one 6, so the file must be cut after the rewrite;
    // contents shows no leftover of "Left=2".
    const std::string file = write("settings.ini", "Top=123456\nLeft=2\n");
    EXPECT_TRUE(OsFile::rewriteInPlace(file, "Top=1\n"));
    EXPECT_EQ(contents(file), "Top=1\n");
    // rewriteInPlace only rewrites an existing file: for a missing name it returns false and
    // creates nothing.
    EXPECT_FALSE(OsFile::rewriteInPlace(path("missing"), "x"));
    EXPECT_FALSE(fs::exists(path("missing")));
}

// Plays a disk with that many bytes of room (and the other faults) for the
// object's life.
class FullDisk final
{
public:
    // Writes straight into the static fault settings, so a second FullDisk would overwrite the
    // first's values, and whichever dies first resets them all; copying is deleted so one object
    // resets them exactly once.
    explicit FullDisk(std::int64_t room, bool noReservation = false, bool noNewFiles = false)
    {
        OsFile::testFaults().room = room;
        OsFile::testFaults().noReservation = noReservation;
        OsFile::testFaults().noNewFiles = noNewFiles;
    }
    // Assigning a value-initialized faults object restores the no-fault state for later calls and
    // tests.
    ~FullDisk() { OsFile::testFaults() = {}; }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

// Written in place, the file is either whole with the new content or still
// the old one: the room for a longer content is secured before any old byte
// is overwritten, by a reservation or, where the file system has none, by
// writing the new tail first.
TEST_F(OsFileTest, RewriteInPlaceOnAFullDiskIsWholeOrNothing)
{
    // before is 27 bytes and longer 54, so growth is 27; the loop tries every room from 0 to 28,
    // and only 27 and 28 may succeed.
    const std::string before = "[Settings]\r\nTop=1\r\nLeft=2\r\n";
    const std::string longer = "[Settings]\r\nTop=-1234567\r\nLeft=-7654321\r\nStayOnTop=1\r\n";
    const std::string shorter = "[Settings]\r\nTop=5\r\n";
    const std::int64_t growth = static_cast<std::int64_t>(longer.size() - before.size());
    // Runs both ways of securing room: by reservation and, with noReservation, by writing the new
    // tail first.
    for (const bool noReservation : {false, true}) {
        for (std::int64_t room = 0; room <= growth + 1; ++room) {
            SCOPED_TRACE("room " + std::to_string(room) + (noReservation ? ", no reservation" : ""));
            // Restores the old content each round so every run starts from the same 27 bytes.
            const std::string file = write("settings.ini", before);
            bool written = false;
            {
                const FullDisk disk(room, noReservation);
                written = OsFile::rewriteInPlace(file, longer);
            }
            EXPECT_EQ(written, room >= growth);
            // Either all of longer or all of before; a partly written file fails here.
            EXPECT_EQ(contents(file), written ? longer : before);
        }
    }
    // Shrinking needs no room at all.
    const std::string file = write("settings.ini", before);
    {
        const FullDisk disk(0);
        // With room 0 the 27-byte file still becomes the 19-byte shorter one.
        EXPECT_TRUE(OsFile::rewriteInPlace(file, shorter));
    }
    EXPECT_EQ(contents(file), shorter);
}

// Whatever the room, the atomic replacement leaves the old file or the new
// one, and nothing beside it.
TEST_F(OsFileTest, ReplaceAtomicallyOnAFullDiskIsWholeOrNothing)
{
    const std::string before = "[Settings]\r\nTop=1\r\n";
    const std::string after = "[Settings]\r\nTop=1\r\nLeft=2\r\n";
    // after is 27 bytes against 19 before; the expectations need all 27 bytes of room, not the
    // 8-byte growth, so the replacement counts the whole new content.
    const auto size = static_cast<std::int64_t>(after.size());
    for (std::int64_t room = 0; room <= size; ++room) {
        for (const bool noNewFiles : {false, true}) {
            SCOPED_TRACE("room " + std::to_string(room) + (noNewFiles ? ", no new file" : ""));
            const std::string file = write("settings.ini", before);
            OsFile::ReplaceResult result;
            {
                const FullDisk disk(room, false, noNewFiles);
                result = OsFile::replaceAtomically(file, after);
            }
            // noNewFiles wins over any room and gives FolderRefused; otherwise rooms 0 to 26 give
            // WriteFailed and only 27 gives Done.
            const OsFile::ReplaceResult expected = noNewFiles ? OsFile::ReplaceResult::FolderRefused
                : room < size                                 ? OsFile::ReplaceResult::WriteFailed
                                                              : OsFile::ReplaceResult::Done;
            EXPECT_EQ(result, expected);
            EXPECT_EQ(contents(file), result == OsFile::ReplaceResult::Done ? after : before);
            // Even failed runs leave no temporary file next to the target.
            EXPECT_EQ(entries(), std::set<std::string>{"settings.ini"});
        }
    }
}

// Two names of one file, through a hard link or a symbolic link, are the same
// file; the check asks for no access, so a file held elsewhere is no obstacle.
TEST_F(OsFileTest, SameFileSeesThroughLinks)
{
    const std::string data = write("data.bin", "abc");
    const std::string other = write("other.bin", "abc");
    // The hard link gives data.bin a second name, hard.bin, for the same file.
    fs::create_hard_link(data, path("hard.bin"));
    struct Row
    {
        const char* what;
        std::string first;
        std::string second;
        bool same;
    };
    // Two equal names of a missing file are not the same file: a name that resolves to no file
    // matches nothing.
    std::vector<Row> rows = {
        {"one name", data, data, true},
        {"a hard link", data, path("hard.bin"), true},
        {"another file with the same bytes", data, other, false},
        {"a missing file", data, path("missing.bin"), false},
        {"both missing", path("missing.bin"), path("missing.bin"), false},
    };
#ifndef _WIN32
    // Symbolic links need special rights on Windows.
    fs::create_symlink("data.bin", path("soft.bin"));
    // soft.bin points to data.bin by a relative name, which resolves inside the temp folder where
    // the link lives.
    rows.push_back({"a symbolic link", path("soft.bin"), data, true});
    // The dangling row is added before its link exists; only the links' existence when the checks
    // below run matters.
    rows.push_back({"a dangling symbolic link", path("dangling.bin"), path("missing.bin"), false});
    fs::create_symlink("missing.bin", path("dangling.bin"));
#endif
    // The lock on data.bin is held throughout every comparison below.
    OsFile held = OsFile::open(data, OsFile::Mode::ReadWriteExisting);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(OsFile::sameFile(row.first, row.second), row.same);
        // Each row is checked in both orders, so the answer must not depend on which name comes
        // first.
        EXPECT_EQ(OsFile::sameFile(row.second, row.first), row.same);
    }
}

// True only for the existing regular file; a missing name and a folder give false, and the check
// creates or changes nothing.
TEST_F(OsFileTest, WritableMeansAnExistingFileWeMayWrite)
{
    const std::string file = write("settings.ini", "x");
    fs::create_directory(path("folder"));
    EXPECT_TRUE(OsFile::isWritable(file));
    EXPECT_FALSE(OsFile::isWritable(path("missing")));
    EXPECT_FALSE(OsFile::isWritable(path("folder")));
    EXPECT_FALSE(fs::exists(path("missing")));
    EXPECT_EQ(contents(file), "x");
}

#ifndef _WIN32
// Emptying waits for the lock, so a checksum file another program holds keeps
// its contents.
TEST_F(OsFileTest, CreateNeverEmptiesAFileHeldByAnotherProgram)
{
    const std::string file = write("held.md5", "kept\n");
    // A second, independent descriptor takes a shared flock without blocking; the assert makes
    // sure the lock is really held before the opens.
    const int other = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_NE(other, -1);
    ASSERT_EQ(::flock(other, LOCK_SH | LOCK_NB), 0);
    // Both writing modes must fail with the exact in-use message, checked whole here and not just
    // its prefix.
    for (const OsFile::Mode mode : {OsFile::Mode::ReadWriteCreate, OsFile::Mode::ReadWriteExisting}) {
        try {
            OsFile::open(file, mode);
            ADD_FAILURE() << "no EFOpenError";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), "Cannot open file \"" + file + "\". The file is in use by another program");
        }
    }
    ::close(other);
    // Neither failed open truncated the file.
    EXPECT_EQ(contents(file), "kept\n");
}
#endif

} // namespace
