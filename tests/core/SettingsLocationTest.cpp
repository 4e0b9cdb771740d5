// Where the settings go: beside the program while its folder (or its file)
// can be written, else into the user's own configuration folder. Each case
// reads Top and writes it back in a child process that is not root, since
// root may write anywhere.
#include "Exception.h"
#include "IniFile.h"
#include "SettingsLocation.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace
{
namespace fs = std::filesystem;

// The UnderFile values put a path below the regular file plain, where no folder can ever be
// created.
enum class Folder { Writable, ReadOnly, UnderFile };
enum class ProgramIni { None, ReadOnly, Writable };
enum class Xdg { Unset, Set, Empty, Relative, UnderFile };
enum class Home { Folder, UnderFile };
enum class Where { Nowhere, Program, User };

struct Case
{
    const char* name;
    Folder folder;
    ProgramIni programIni;
    bool userIni;
    Xdg xdg;
    Home home;
    Where read;  // whose Top comes back; Nowhere: the default
    Where write; // which file takes the new Top; Nowhere: the write fails
};

// The order of the fields, for reading the table below.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    // GoogleTest prints the parameter through this, so a failure shows the case's name rather than
    // its raw bytes.
    return out << c.name;
}

// The two files hold different Top values, 11 and 22, so the value read shows which file was used;
// the user file's comment line shows whether a rewrite keeps it.
const std::string kProgramIni = "[Settings]\nTop=11\n";
const std::string kUserIni = "; mine\n[Settings]\nTop=22\n";
// kDefault is what ReadInteger returns when no file supplies Top; kWritten is the value every run
// tries to store.
constexpr int kDefault = -1;
constexpr int kWritten = 99;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A marker unlike any content lets the checks tell a missing file from an empty one.
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // Truncates, so a reused path never keeps older bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Writable or not for the child: it runs as "nobody" when we are root, as
// ourselves otherwise, so the write bits are set for everyone or for no one.
void SetWritable(const fs::path& path, bool writable)
{
    const bool folder = fs::is_directory(path);
    // Folders keep read and search bits for everyone so they can be listed and entered; files keep
    // read bits only.
    const fs::perms base = folder ? fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
            | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec
                                  : fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(path, writable ? base | write : base);
}

class SettingsLocationTest : public ::testing::TestWithParam<Case>
{
protected:
    struct Outcome
    {
        int top = 0;
        bool written = false;
        bool besideProgram = false;
    };

    void SetUp() override
    {
        // As root every write would succeed, so the child drops to nobody; when not root m_uid
        // stays 0, which RunAsUser takes as no drop.
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody)
                GTEST_SKIP() << "no user 'nobody' to drop to";
            m_uid = nobody->pw_uid;
            m_gid = nobody->pw_gid;
        }
    }

    void TearDown() override
    {
        // Write bits back, so that the folder can be removed without root.
        for (const auto& entry : fs::recursive_directory_iterator(m_temp.path())) {
            if (entry.is_directory())
                SetWritable(entry.path(), true);
        }
    }

    // Runs the settings' read at start and write at close in a child.
    Outcome RunAsUser(const std::string& appDir, const std::map<std::string, std::string>& environment)
    {
        int channel[2];
        // The child sends its Outcome back through this pipe; Outcome holds only ints and bools
        // and both ends are one program, so the raw bytes read back as the same struct.
        EXPECT_EQ(::pipe(channel), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(channel[0]);
            // Supplementary groups are cleared and the group set before setuid, because once root
            // is given up the process may no longer change them; any failure exits with 1, which
            // the parent's exit-status check reports.
            if (m_uid != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(m_gid) != 0 || ::setuid(m_uid) != 0))
                ::_exit(1);
            // The child sees only the test's map, never the real environment; a name set to an
            // empty string returns "" rather than nullopt, which the empty XDG case needs.
            const EnvironmentLookup lookup = [&](const std::string& name) -> std::optional<std::string> {
                const auto found = environment.find(name);
                return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
            };
            Outcome outcome;
            // The read and the write each get their own SettingsLocation, so the write path is
            // chosen again after the read.
            outcome.top =
                TIniFile(SettingsLocation(appDir, lookup).ReadPath()).ReadInteger("Settings", "Top", kDefault);
            const SettingsLocation atClose(appDir, lookup);
            outcome.besideProgram = atClose.BesideProgram();
            // A failed write throws EIniFileException and leaves written false.
            try {
                TIniFile(atClose.WritePath()).WriteInteger("Settings", "Top", kWritten);
                outcome.written = true;
            } catch (const EIniFileException&) {
            }
            // _exit ends the child without running the test framework's cleanup or any static
            // destructors inherited from the parent.
            const bool sent = ::write(channel[1], &outcome, sizeof outcome) == sizeof outcome;
            ::_exit(sent ? 0 : 1);
        }
        ::close(channel[1]);
        Outcome outcome;
        // A short read means the child exited before sending, for example after a failed setuid.
        EXPECT_EQ(::read(channel[0], &outcome, sizeof outcome), static_cast<ssize_t>(sizeof outcome));
        ::close(channel[0]);
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        // Requires a normal exit with status 0.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return outcome;
    }

    TempFolder m_temp{"quarvel-settings-"};
    uid_t m_uid = 0;
    gid_t m_gid = 0;
};

TEST_P(SettingsLocationTest, ReadsAndWritesTheRightFile)
{
    const Case& c = GetParam();
    const fs::path root = m_temp.path();
    // plain is a regular file, so any path below it can never become a folder.
    WriteBytes(root / "plain", "a regular file\n");

    // The program's folder.
    fs::path app = root / "app";
    if (c.folder == Folder::UnderFile) {
        app = root / "plain" / "app";
    } else {
        fs::create_directory(app);
        if (c.programIni != ProgramIni::None) {
            WriteBytes(app / "qrvl.ini", kProgramIni);
            SetWritable(app / "qrvl.ini", c.programIni == ProgramIni::Writable);
        }
        // Made read-only only after the ini is written; a non-root child could not create it
        // afterwards.
        SetWritable(app, c.folder == Folder::Writable);
    }

    // The user's folders: a home, and a configuration folder of its own.
    std::map<std::string, std::string> environment;
    // With Home::UnderFile, HOME points below plain, so neither home nor its .config can be
    // created.
    const fs::path home = c.home == Home::Folder ? root / "home" : root / "plain" / "home";
    environment["HOME"] = home.string();
    if (c.home == Home::Folder) {
        fs::create_directory(home);
        SetWritable(home, true);
    }
    // For Unset, Empty and Relative the expected user file stays under HOME's .config; only Set
    // and UnderFile move it.
    fs::path configHome = home / ".config";
    switch (c.xdg) {
        case Xdg::Unset: break;
        case Xdg::Set:
            configHome = root / "xdg";
            fs::create_directory(configHome);
            SetWritable(configHome, true);
            environment["XDG_CONFIG_HOME"] = configHome.string();
            break;
        case Xdg::Empty: environment["XDG_CONFIG_HOME"] = ""; break;
        case Xdg::Relative: environment["XDG_CONFIG_HOME"] = "xdg"; break;
        case Xdg::UnderFile:
            configHome = root / "plain" / "xdg";
            environment["XDG_CONFIG_HOME"] = configHome.string();
            break;
    }
    // The user file sits in a quarvel folder below the configuration folder.
    const fs::path userIni = configHome / "quarvel" / "qrvl.ini";
    if (c.userIni) {
        fs::create_directories(userIni.parent_path());
        WriteBytes(userIni, kUserIni);
        SetWritable(userIni.parent_path(), true);
        SetWritable(userIni, true);
    }
    // Taken before the run, to tell whether the code under test made the folder.
    const bool userFolderExisted = fs::exists(userIni.parent_path());

    // The folder is passed with a trailing slash.
    const Outcome outcome = RunAsUser(app.string() + "/", environment);

    const int expectedTop = c.read == Where::Program ? 11 : c.read == Where::User ? 22 : kDefault;
    EXPECT_EQ(outcome.top, expectedTop);
    EXPECT_EQ(outcome.written, c.write != Where::Nowhere);
    EXPECT_EQ(outcome.besideProgram, c.write == Where::Program);

    // The file written holds the new value; the other is as it was.
    const std::string programBefore = c.programIni == ProgramIni::None ? "<missing>" : kProgramIni;
    const std::string userBefore = c.userIni ? kUserIni : "<missing>";
    const std::string programAfter = ReadBytes(app / "qrvl.ini");
    const std::string userAfter = ReadBytes(userIni);
    const std::string programExpected = c.write == Where::Program ? "[Settings]\nTop=99\n" : programBefore;
    // A rewritten user file keeps its leading comment line; a new one holds only the section and
    // key.
    const std::string userExpected = c.write != Where::User ? userBefore
        : c.userIni                                         ? "; mine\n[Settings]\nTop=99\n"
                                                            : "[Settings]\nTop=99\n";
    EXPECT_EQ(programAfter, programExpected);
    EXPECT_EQ(userAfter, userExpected);

    // A folder made for the user is the user's alone.
    if (c.write == Where::User && !userFolderExisted) {
        struct stat info
        {
        };
        ASSERT_EQ(::stat(userIni.parent_path().c_str(), &info), 0);
        // The permission bits must be exactly 0700, and the owner is nobody when the test runs as
        // root, else the test's own user.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_EQ(info.st_uid, m_uid == 0 ? ::geteuid() : m_uid);
    }
    // No probe is left behind in the program's folder.
    if (fs::is_directory(app)) {
        // Every remaining entry must be qrvl.ini, so a write probe left in the folder fails here.
        for (const auto& entry : fs::directory_iterator(app))
            EXPECT_EQ(entry.path().filename(), "qrvl.ini");
    }
}

// name, program folder, its qrvl.ini, user's qrvl.ini, XDG_CONFIG_HOME, HOME, read from, written to
const Case kCases[] = {
    {"portable_first_start", Folder::Writable, ProgramIni::None, false, Xdg::Unset, Home::Folder, Where::Nowhere,
     Where::Program},
    {"portable_keeps_its_file_beside_a_user_file", Folder::Writable, ProgramIni::Writable, true, Xdg::Set, Home::Folder,
     Where::Program, Where::Program},
    {"read_only_folder_with_writable_file", Folder::ReadOnly, ProgramIni::Writable, true, Xdg::Set, Home::Folder,
     Where::Program, Where::Program},
    {"installed_first_start_home", Folder::ReadOnly, ProgramIni::None, false, Xdg::Unset, Home::Folder, Where::Nowhere,
     Where::User},
    {"installed_first_start_xdg", Folder::ReadOnly, ProgramIni::None, false, Xdg::Set, Home::Folder, Where::Nowhere,
     Where::User},
    {"installed_shipped_file_read_then_user_written", Folder::ReadOnly, ProgramIni::ReadOnly, false, Xdg::Set,
     Home::Folder, Where::Program, Where::User},
    {"installed_user_file_wins_xdg", Folder::ReadOnly, ProgramIni::ReadOnly, true, Xdg::Set, Home::Folder, Where::User,
     Where::User},
    {"installed_user_file_wins_home", Folder::ReadOnly, ProgramIni::None, true, Xdg::Unset, Home::Folder, Where::User,
     Where::User},
    {"empty_xdg_means_home", Folder::ReadOnly, ProgramIni::None, true, Xdg::Empty, Home::Folder, Where::User,
     Where::User},
    {"relative_xdg_means_home", Folder::ReadOnly, ProgramIni::ReadOnly, false, Xdg::Relative, Home::Folder,
     Where::Program, Where::User},
    {"program_folder_under_a_file", Folder::UnderFile, ProgramIni::None, false, Xdg::Set, Home::Folder, Where::Nowhere,
     Where::User},
    {"xdg_folder_cannot_be_made", Folder::ReadOnly, ProgramIni::ReadOnly, false, Xdg::UnderFile, Home::Folder,
     Where::Program, Where::Nowhere},
    {"home_folder_cannot_be_made", Folder::ReadOnly, ProgramIni::None, false, Xdg::Unset, Home::UnderFile,
     Where::Nowhere, Where::Nowhere},
};

// The case name becomes each instantiated test's name.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsLocationTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
#endif // !_WIN32

#ifdef _WIN32
// Windows moves a 32-bit program's writes out of protected folders itself:
// the file stays beside the program.
TEST(SettingsLocation, StaysBesideTheProgram)
{
    TempFolder folder("quarvel-settings-");
    // Every environment name looks set, yet both paths stay in the program's folder.
    const SettingsLocation location(folder.file(""),
                                    [](const std::string&) { return std::optional<std::string>("C:\\x"); });
    EXPECT_TRUE(location.BesideProgram());
    EXPECT_EQ(location.ReadPath(), folder.file("qrvl.ini"));
    EXPECT_EQ(location.WritePath(), folder.file("qrvl.ini"));
}
#endif
