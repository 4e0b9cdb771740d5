// Settings writes and checksum-file appends on a disk that runs out of room
// or of inodes part-way: afterwards the file is byte for byte as before, or
// the write is complete, and nothing is left beside it.
//
// Linux only: a small tmpfs (mounted as root in a private mount namespace)
// and RLIMIT_FSIZE have no Windows counterpart. The file layer's room seam
// plays the same conditions on both systems (OsFileTest, FullDiskFuzz).
#ifndef _WIN32

#include "ChecksumFile.h"
#include "Exception.h"
#include "IniFile.h"
#include "OsFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

constexpr std::size_t Page = 4096;

enum class Write {
    Settings,       // a longer value: the file grows by two pages
    SettingsShrink, // a shorter value: no room needed
    InPlace,        // the file layer's rewrite through the old file
    ChecksumAppend, // a line after a checksum file of exactly one page
    ChecksumNew,    // a line into a checksum file not there yet
};

enum class Limit {
    Tmpfs,    // a tmpfs of 32 pages, filled up but for freePages
    FileSize, // RLIMIT_FSIZE a little above the old file's length
};

struct Case
{
    const char* name;
    Write write;
    Limit limit;
    std::size_t freePages; // tmpfs: pages left free
    bool inodesLeft;       // tmpfs: whether a new file can be made
    bool written;          // expected: complete; else as before
};

// A settings file of exactly one page.
std::string OldSettings()
{
    const std::string head = "[Settings]\nTop=1\nPad=";
    return head + std::string(Page - head.size() - 1, 'p') + "\n";
}

const std::string LongValue(6000, '7');
const std::string Sum = "900150983cd24fb0d6963f7d28e17f72";

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    return out.good();
}

// The file a write targets, its content before (none: missing) and after.
struct Target
{
    std::string name;
    std::optional<std::string> before;
    std::string complete;
};

Target TargetOf(Write write)
{
    const std::string settings = OldSettings();
    const std::string line = Sum + "  data.bin\r\n";
    switch (write) {
        case Write::Settings:
        case Write::InPlace: return {"qrvl.ini", settings, "[Settings]\nTop=" + LongValue + settings.substr(16)};
        case Write::SettingsShrink: return {"qrvl.ini", settings, "[Settings]\nTop=1\nPad=1\n"};
        case Write::ChecksumAppend: {
            const std::string old = std::string(Page - 2, 's') + "\r\n";
            return {"data.md5", old, old + line};
        }
        case Write::ChecksumNew: return {"data.md5", std::nullopt, line};
    }
    return {};
}

// True when the write reported success.
bool Perform(Write write, const std::string& folder, const Target& target)
{
    const std::string path = folder + "/" + target.name;
    try {
        switch (write) {
            case Write::Settings: TIniFile(path).WriteString("Settings", "Top", LongValue); return true;
            case Write::SettingsShrink: TIniFile(path).WriteString("Settings", "Pad", "1"); return true;
            case Write::InPlace: return OsFile::rewriteInPlace(path, target.complete);
            case Write::ChecksumAppend:
            case Write::ChecksumNew: return SaveChecksumLine(folder + "/data.bin", Sum);
        }
    } catch (const EIniFileException&) {
    }
    return false;
}

// Takes all room but freePages with a filler file, and every inode when
// none is to be left.
bool FillDisk(const std::string& folder, std::size_t freePages, bool inodesLeft)
{
    const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd == -1)
        return false;
    const std::string page(Page, 'f');
    while (::write(fd, page.data(), Page) == static_cast<ssize_t>(Page)) { }
    const off_t full = ::lseek(fd, 0, SEEK_END);
    const bool cut = ::ftruncate(fd, full - static_cast<off_t>(freePages * Page)) == 0;
    ::close(fd);
    for (int n = 0; !inodesLeft; ++n) {
        const int extra = ::open((folder + "/inode" + std::to_string(n)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (extra == -1)
            return errno == ENOSPC && cut;
        ::close(extra);
    }
    return cut;
}

// In the child: sets up the condition, writes, and tells what became of the
// file. "skip: ..." when the condition cannot be made here.
std::string RunCase(const Case& c, const std::string& folder)
{
    const Target target = TargetOf(c.write);
    const std::string path = folder + "/" + target.name;
    if (c.limit == Limit::Tmpfs) {
        // Private mounts: the tmpfs goes with the child's namespace.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("skip: no mount namespace of our own (") + std::strerror(errno) + ")";
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=128k,nr_inodes=64") != 0)
            return std::string("skip: cannot mount a tmpfs (") + std::strerror(errno) + ")";
    }
    if (!WriteBytes(folder + "/data.bin", "abc") || (target.before && !WriteBytes(path, *target.before)))
        return "cannot set up";
    if (c.limit == Limit::Tmpfs && !FillDisk(folder, c.freePages, c.inodesLeft))
        return "cannot fill the disk";
    if (c.limit == Limit::FileSize) {
        // Beyond the limit a write fails with EFBIG instead of a signal.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = Page + 100;
        const rlimit lim{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &lim) != 0)
            return "skip: no file size limit";
    }

    const bool written = Perform(c.write, folder, target);

    std::string report = written ? "written, " : "refused, ";
    const bool exists = fs::exists(path);
    if (exists && ReadBytes(path) == target.complete)
        report += "complete";
    else if (exists == target.before.has_value() && (!exists || ReadBytes(path) == *target.before))
        report += "as before";
    else
        report += "damaged";
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != target.name && name != "data.bin" && name != "filler" && name.rfind("inode", 0) != 0)
            report += ", left " + name;
    }
    return report;
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class FullDiskTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(FullDiskTest, FileIsAsBeforeOrComplete)
{
    const Case& c = GetParam();
    const TempFolder temp("quarvel-full-");
    const std::string folder = (temp.path() / "disk").string();
    fs::create_directory(folder);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::close(report[0]);
        const std::string text = RunCase(c, folder);
        const ssize_t sent = ::write(report[1], text.data(), text.size());
        ::_exit(sent == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(report[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
    if (text.rfind("skip: ", 0) == 0)
        GTEST_SKIP() << text.substr(6);
    EXPECT_EQ(text, c.written ? "written, complete" : "refused, as before");
}

const Case Cases[] = {
    // The new file beside the old one gets no room, or a part; the write
    // through the old file then needs its growth of two pages.
    {"SettingsNoRoom", Write::Settings, Limit::Tmpfs, 0, true, false},
    {"SettingsRoomForAPart", Write::Settings, Limit::Tmpfs, 1, true, false},
    {"SettingsRoomForTheGrowthOnly", Write::Settings, Limit::Tmpfs, 2, true, true},
    {"SettingsRoomForTheNewFile", Write::Settings, Limit::Tmpfs, 3, true, true},
    // No inode: only the write through the old file is left.
    {"SettingsNoInodeNoRoom", Write::Settings, Limit::Tmpfs, 0, false, false},
    {"SettingsNoInodeRoomForAPart", Write::Settings, Limit::Tmpfs, 1, false, false},
    {"SettingsNoInodeRoomForTheGrowth", Write::Settings, Limit::Tmpfs, 2, false, true},
    {"SettingsShrinkNoInodeNoRoom", Write::SettingsShrink, Limit::Tmpfs, 0, false, true},
    {"ChecksumAppendNoRoom", Write::ChecksumAppend, Limit::Tmpfs, 0, false, false},
    {"ChecksumAppendOnePage", Write::ChecksumAppend, Limit::Tmpfs, 1, false, true},
    {"ChecksumNewNoInode", Write::ChecksumNew, Limit::Tmpfs, 1, false, false},
    {"ChecksumNewNoRoom", Write::ChecksumNew, Limit::Tmpfs, 0, true, false},
    {"ChecksumNewOnePage", Write::ChecksumNew, Limit::Tmpfs, 1, true, true},
    // Any user can limit the file size: a file may grow 100 bytes past a page.
    {"SettingsOverTheSizeLimit", Write::Settings, Limit::FileSize, 0, true, false},
    {"InPlaceOverTheSizeLimit", Write::InPlace, Limit::FileSize, 0, true, false},
    {"SettingsShrinkUnderTheSizeLimit", Write::SettingsShrink, Limit::FileSize, 0, true, true},
    {"ChecksumAppendUnderTheSizeLimit", Write::ChecksumAppend, Limit::FileSize, 0, true, true},
};

INSTANTIATE_TEST_SUITE_P(Writes, FullDiskTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace

#endif // !_WIN32
