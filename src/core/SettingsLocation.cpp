#include "SettingsLocation.h"

#include "WindowRules.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#endif

namespace
{
namespace fs = std::filesystem;

const char* const kFileName = SettingsFileName;

#ifndef _WIN32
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

// Creates each missing folder of the path, only for its owner.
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
#endif
} // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

SettingsLocation::SettingsLocation(const std::string& appDir, const EnvironmentLookup& environment)
    : m_programFile(appDir + kFileName)
    , m_readPath(m_programFile)
{
#ifdef _WIN32
    (void)environment;
#else
    if (OpensForWriting(m_programFile) || CanCreateFileIn(appDir))
        return;
    const std::optional<std::string> configHome = UserConfigHome(environment);
    if (!configHome)
        return;
    m_userFile = *configHome + "/quarvel/" + kFileName;
    std::error_code ec;
    if (fs::exists(m_userFile, ec))
        m_readPath = m_userFile;
#endif
}

const std::string& SettingsLocation::ReadPath() const
{
    return m_readPath;
}

std::string SettingsLocation::WritePath() const
{
    if (m_userFile.empty())
        return m_programFile;
#ifndef _WIN32
    CreateFolders(fs::path(m_userFile).parent_path());
#endif
    return m_userFile;
}

bool SettingsLocation::BesideProgram() const
{
    return m_userFile.empty();
}
