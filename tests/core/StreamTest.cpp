/*
 * Tests TFileStream and MD5File on real files in a temporary folder: size, position, seek and
 * read, and the open errors each must raise with the file name in quotes. ExpectOpenErrorNaming
 * runs an action and requires an EFOpenError that quotes the path. On POSIX, a fixture builds
 * files that must be refused at once (a FIFO, a folder, a file locked by a child process), while a
 * Watchdog alarm ends the run if an open blocks. A descriptor count shows that failed opens leave
 * nothing open. Further cases drop root in a forked child, read /proc/self/mem and size a sparse
 * file past 4 GiB.
 */
#include "Exception.h"
#include "LargeFileChecks.h"
#include "Md5.h"
#include "Stream.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace
{

namespace fs = std::filesystem;

// Passes only when the action throws EFOpenError quoting the file. A normal return is reported as
// a failure, and any other exception escapes to gtest, which fails the test.
void ExpectOpenErrorNaming(const std::string& file, const std::function<void()>& action)
{
    try {
        action();
        ADD_FAILURE() << "no EFOpenError for " << file;
    } catch (const EFOpenError& e) {
        // Matching the path in double quotes keeps the empty path checkable: for "" the message
        // must hold two adjacent quote marks.
        EXPECT_NE(e.Message().find('"' + file + '"'), std::string::npos) << e.Message();
    }
}

TEST(FileStream, SizePositionSeekAndRead)
{
    const TempFolder folder("quarvel-stream-");
    const std::string file = folder.write("ten", "0123456789");
    TFileStream stream(file);
    EXPECT_EQ(stream.Size(), 10);
    EXPECT_EQ(stream.Position(), 0);

    char buffer[16] = {};
    EXPECT_EQ(stream.Seek(4), 4);
    EXPECT_EQ(stream.Read(buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "456");
    EXPECT_EQ(stream.Position(), 7);
    // After Seek(4) and a 3-byte read the position is 7, so a 16-byte request returns only the 3
    // bytes left. The next returns 0, and the position stays at the size, 10.
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 3);
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 0);
    EXPECT_EQ(stream.Position(), 10);

    EXPECT_EQ(stream.Seek(0), 0);
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 10);
    EXPECT_THROW(stream.Seek(-1), EReadError);
}

// No sharing: a second open of a file that is being read fails.
TEST(FileStream, FileIsNotSharedWhileOpen)
{
    const TempFolder folder("quarvel-stream-");
    const std::string file = folder.write("busy", "content");
    {
        TFileStream first(file);
        ExpectOpenErrorNaming(file, [&] { TFileStream second(file); });
        ExpectOpenErrorNaming(file, [&] { MD5File(file); });
    }
    // Once first has left its scope the same file opens and digests, so the refusals came from the
    // open stream, not from the file.
    EXPECT_EQ(MD5File(file), MD5String("content"));
}

TEST(FileStream, OpenErrorsNameTheFile)
{
    const TempFolder folder("quarvel-stream-");
    const std::string present = folder.write("present", "x");
    fs::create_directory(folder.file("folder"));
    const std::string cases[] = {
        folder.file("missing"),
        folder.file("folder"),
        present + "/below-a-file",
        "",
    };
    for (const std::string& file : cases) {
        SCOPED_TRACE("file \"" + file + "\"");
        ExpectOpenErrorNaming(file, [&] { TFileStream stream(file); });
        ExpectOpenErrorNaming(file, [&] { MD5File(file); });
    }
}

#ifndef _WIN32

// A child process that holds a flock on a file until the object goes away.
class LockHolder
{
public:
    // Two pipes link the test to the child. ready carries one byte saying whether flock succeeded.
    // The parent keeps m_release's write end open, so the child's read blocks until the destructor
    // closes it. If either pipe fails, no child is forked and locked() stays false.
    LockHolder(const std::string& file, int operation)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(m_release) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(m_release[1]);
            // The child opens its own descriptor, so the lock belongs to another process, as
            // another program's would.
            const int fd = ::open(file.c_str(), O_RDONLY);
            const char locked = fd != -1 && ::flock(fd, operation) == 0 ? 1 : 0;
            (void)!::write(ready[1], &locked, 1);
            char any;
            (void)!::read(m_release[0], &any, 1); // returns when the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_release[0]);
        char answer = 0;
        // Reading the answer makes the parent wait until the child has tried the lock, so the test
        // never runs before it is in place.
        m_locked = m_child > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 1;
        ::close(ready[0]);
    }
    // Closing the write end gives the child end-of-file, so it exits and its lock goes with it.
    // waitpid then reaps it, so the file is free when the destructor returns.
    ~LockHolder()
    {
        ::close(m_release[1]);
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool locked() const { return m_locked; }

private:
    int m_release[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_locked = false;
};

// Kills the test program instead of letting an open hang forever.
class Watchdog
{
public:
    // SIGALRM's default action ends the process, so an open that blocks stops the run after the
    // given seconds instead of hanging it. The destructor cancels the pending alarm.
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    ~Watchdog() { ::alarm(0); }
};

// The directory iterator holds a descriptor of its own while counting, but it does so in every
// call, so two counts still compare exactly.
int OpenDescriptorCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// Files that must be refused at once: reading them could block or never end,
// or another program holds them.
class RefusedFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fifo = m_folder.file("fifo");
        ASSERT_EQ(::mkfifo(m_fifo.c_str(), 0600), 0);
        fs::create_directory(m_folder.file("folder"));
        m_locked = m_folder.write("locked", "held by another program");
    }

    const TempFolder m_folder{"quarvel-stream-"};
    std::string m_fifo;
    std::string m_locked;
};

// An open for reading of a FIFO with no writer can block, /dev/zero never ends, and a folder is no
// file; each must fail within the watchdog's 30 seconds.
TEST_F(RefusedFiles, FifoCharacterDeviceAndFolderFailAtOnce)
{
    const Watchdog watchdog(30);
    for (const std::string& file : {m_fifo, std::string("/dev/zero"), m_folder.file("folder")}) {
        SCOPED_TRACE(file);
        ExpectOpenErrorNaming(file, [&] { MD5File(file); });
    }
}

TEST_F(RefusedFiles, FileLockedByAnotherProgram)
{
    // The test expects refusal even under a shared lock, so the open must conflict with any lock
    // another process holds.
    for (const int operation : {LOCK_EX, LOCK_SH}) {
        SCOPED_TRACE(operation == LOCK_EX ? "exclusive lock" : "shared lock");
        const LockHolder holder(m_locked, operation);
        ASSERT_TRUE(holder.locked());
        try {
            MD5File(m_locked);
            ADD_FAILURE() << "no EFOpenError";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), "Cannot open file \"" + m_locked + "\". The file is in use by another program");
        }
    }
    EXPECT_EQ(MD5File(m_locked), MD5String("held by another program"));
}

TEST_F(RefusedFiles, FailedOpensLeakNoDescriptor)
{
    if (!fs::exists("/proc/self/fd"))
        GTEST_SKIP() << "no /proc/self/fd";
    const Watchdog watchdog(60);
    const LockHolder holder(m_locked, LOCK_EX);
    ASSERT_TRUE(holder.locked());
    const std::vector<std::string> files = {m_folder.file("missing"), m_folder.file("folder"), m_fifo, "/dev/zero",
                                            m_locked};
    const int before = OpenDescriptorCount();
    // A thousand rounds over five refused files turn a leak of even one descriptor per failure
    // into a large difference.
    for (int i = 0; i < 1000; ++i)
        for (const std::string& file : files)
            EXPECT_THROW(MD5File(file), EFOpenError);
    EXPECT_EQ(OpenDescriptorCount(), before);
}

// Root reads everything, so the check runs in a child that gives up root.
TEST(FileStreamPermissions, UnreadableFileRaisesOpenError)
{
    const TempFolder folder("quarvel-stream-");
    const std::string unreadable = folder.write("unreadable", "secret");
    const std::string readable = folder.write("readable", "public");
    ASSERT_EQ(::chmod(unreadable.c_str(), 0000), 0);
    ASSERT_EQ(::chmod(readable.c_str(), 0644), 0);

    if (::geteuid() != 0) {
        ExpectOpenErrorNaming(unreadable, [&] { MD5File(unreadable); });
        return;
    }

    enum Outcome { Refused = 0, NotRefused = 1, WrongMessage = 2, ControlFailed = 3, NoPrivilegeDrop = 4 };
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const uid_t nobody = 65534;
        // Groups go first, then the group id, then the user id, because once setuid has dropped
        // root the process can no longer change the others. geteuid confirms that root is gone,
        // and the readable file serves as a control that reading still works.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0 || ::geteuid() == 0)
            ::_exit(NoPrivilegeDrop);
        try {
            if (MD5File(readable) != MD5String("public"))
                ::_exit(ControlFailed);
        } catch (...) {
            ::_exit(ControlFailed);
        }
        try {
            MD5File(unreadable);
            ::_exit(NotRefused);
        } catch (const EFOpenError& e) {
            ::_exit(e.Message().find('"' + unreadable + '"') != std::string::npos ? Refused : WrongMessage);
        } catch (...) {
            ::_exit(WrongMessage);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoPrivilegeDrop)
        GTEST_SKIP() << "cannot drop root privileges here";
    EXPECT_EQ(WEXITSTATUS(status), Refused);
}

#ifdef __linux__
// /proc/self/mem opens as a regular file of size 0, and reading its first page
// fails: the error must come through instead of a digest of nothing.
TEST(FileStreamReadError, FailingReadRaisesInsteadOfEndingTheData)
{
    EXPECT_THROW(MD5File("/proc/self/mem"), EReadError);
}
#endif

// A sparse file over 4 GiB reports its full 64-bit size.
TEST(FileStreamLarge, SizeOfSparseFileOverFourGiB)
{
    const TempFolder folder("quarvel-stream-");
    const std::string file = folder.write("sparse", "");
    // 2^32 + 4097 bytes, so a size cut to 32 bits would read as 4097 instead.
    const std::int64_t size = (std::int64_t(1) << 32) + 4097;
    std::error_code error;
    fs::resize_file(file, static_cast<std::uintmax_t>(size), error);
    if (error)
        GTEST_SKIP() << "the file system refuses a file of 4 GiB: " << error.message();
    ExpectWholeLargeFile(file, size);
}

#endif // _WIN32

} // namespace
