/*
 * Decides once, in the constructor, which settings file is read and which is written, using the
 * system-specific StaysBesideProgram, UserFolder and CreateFoldersOf. m_userFile stays empty when
 * the settings stay beside the program or no user folder is named, and WritePath and BesideProgram
 * both key off that emptiness.
 */
#include "SettingsLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::optional<std::string> ProcessEnvironment(const std::string& name)
{
    // std::getenv gives null for an unset variable; a variable set to nothing comes back as an
    // empty string, not as no value.
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

SettingsLocation::SettingsLocation(const std::string& appDir, const EnvironmentLookup& environment)
    : m_programFile(appDir + SettingsFileName)
    , m_readPath(m_programFile)
{
    // Returning here leaves m_userFile empty, so reads and writes both use the program's file.
    if (StaysBesideProgram(appDir, m_programFile))
        return;
    const std::optional<std::string> userFolder = UserFolder(environment);
    if (!userFolder)
        return;
    m_userFile = *userFolder + SettingsFileName;
    // The error_code overload keeps a failed check from throwing: it counts as no user file, and
    // the read stays on the program's file.
    std::error_code ec;
    if (std::filesystem::exists(m_userFile, ec))
        m_readPath = m_userFile;
}

const std::string& SettingsLocation::ReadPath() const
{
    return m_readPath;
}

std::string SettingsLocation::WritePath() const
{
    if (m_userFile.empty())
        return m_programFile;
    // Runs on every call, so the folders are created just before each write.
    CreateFoldersOf(m_userFile);
    return m_userFile;
}

bool SettingsLocation::BesideProgram() const
{
    return m_userFile.empty();
}
