#pragma once

#include <functional>
#include <optional>
#include <string>

// Where the settings file qrvl.ini is read from and written to.
//
// A program folder that can be written, or whose qrvl.ini can be written,
// keeps the file beside the program, as a portable copy always has. When
// neither can be written (a system-wide install), the settings belong to the
// user: $XDG_CONFIG_HOME/quarvel/qrvl.ini, or ~/.config/quarvel/qrvl.ini when
// that variable is unset or not an absolute path. Until the user's file
// exists, a qrvl.ini shipped beside the program is read.
//
// On Windows the file always stays beside the program: the system itself
// redirects a 32-bit program's writes out of protected folders.

inline constexpr const char* SettingsFileName = "qrvl.ini";

// Looks up an environment variable; no value when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The lookup in this process's own environment.
std::optional<std::string> ProcessEnvironment(const std::string& name);

class SettingsLocation final
{
public:
    // appDir is the program's folder, ending in a path delimiter. Probes the
    // folder now: by opening its qrvl.ini for writing, else by creating and
    // removing a file in it, since permission bits do not tell (root ignores
    // them).
    SettingsLocation(const std::string& appDir, const EnvironmentLookup& environment);

    // The file to read; it need not exist.
    const std::string& ReadPath() const;

    // The file to write. When it is the user's own, its folder is created
    // first (mode 0700); a folder that cannot be created leaves the write to
    // fail on this path.
    std::string WritePath() const;

    // False when the settings live in the user's folder.
    bool BesideProgram() const;

private:
    // The system's parts, in os/SettingsLocationPosix.cpp and
    // os/SettingsLocationWin32.cpp.
    // True when the settings stay beside the program in appDir.
    static bool StaysBesideProgram(const std::string& appDir, const std::string& programFile);
    // The folder of the user's own settings file, ending in a delimiter;
    // nothing when the environment names none.
    static std::optional<std::string> UserFolder(const EnvironmentLookup& environment);
    // Creates each missing folder above file, only for its owner.
    static void CreateFoldersOf(const std::string& file);

    std::string m_programFile;
    std::string m_userFile; // empty while the settings stay beside the program
    std::string m_readPath;
};
