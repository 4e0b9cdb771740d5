// Where the settings live on POSIX systems: beside the program while its
// folder can be written, else in the user's configuration folder.

#include "SettingsLocation.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

bool IsAbsolute(const std::optional<std::string>& path)
{
    return path && !path->empty() && path->front() == '/';
}

// The user's configuration folder after the XDG base directory rules, or
// nothing when neither variable names an absolute folder.
std::optional<std::string> UserConfigHome(const EnvironmentLookup& environment)
{
    const std::optional<std::string> xdg = environment("XDG_CONFIG_HOME");
    if (IsAbsolute(xdg))
        return *xdg;
    const std::optional<std::string> home = environment("HOME");
    if (IsAbsolute(home))
        return *home + "/.config";
    return std::nullopt;
}

bool OpensForWriting(const std::string& file)
{
    std::error_code ec;
    // Only a regular file: opening a FIFO for writing could block.
    if (!fs::is_regular_file(file, ec))
        return false;
    const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool CanCreateFileIn(const std::string& folder)
{
    std::random_device random;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string probe = folder + ".qrvl.ini.probe-" + std::to_string(random());
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void CreateFolders(const fs::path& folder)
{
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec))
        return;
    CreateFolders(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) != 0) {
        // Left to the write, which then reports the path.
    }
}

} // namespace

bool SettingsLocation::StaysBesideProgram(const std::string& appDir, const std::string& programFile)
{
    return OpensForWriting(programFile) || CanCreateFileIn(appDir);
}

std::optional<std::string> SettingsLocation::UserFolder(const EnvironmentLookup& environment)
{
    const std::optional<std::string> configHome = UserConfigHome(environment);
    if (!configHome)
        return std::nullopt;
    return *configHome + "/quarvel/";
}

void SettingsLocation::CreateFoldersOf(const std::string& file)
{
    CreateFolders(fs::path(file).parent_path());
}
