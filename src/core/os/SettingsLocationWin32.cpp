// On Windows the settings always stay beside the program: the system itself
// redirects a 32-bit program's writes out of protected folders.

#include "SettingsLocation.h"

bool SettingsLocation::StaysBesideProgram(const std::string&, const std::string&)
{
    return true;
}

std::optional<std::string> SettingsLocation::UserFolder(const EnvironmentLookup&)
{
    return std::nullopt;
}

void SettingsLocation::CreateFoldersOf(const std::string&)
{
}
