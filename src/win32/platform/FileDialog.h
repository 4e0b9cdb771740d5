#pragma once

#include "Win32.h"

#include <optional>
#include <string>

// The open-file dialog (GetOpenFileNameA). Tests name the next answer instead.
namespace FileDialog
{

// filter in the "Text|pattern|Text|pattern" form; returns the chosen path or nothing when cancelled.
std::optional<std::string> GetOpenFileName(HWND owner, const std::string& filter, const std::string& title,
                                           const std::string& initialDir);

// The folder the dialog is given to start in: initialDir when it fits the
// dialog's MAX_PATH, else none (the dialog then picks its own).
std::string FittingInitialDir(const std::string& initialDir);

// The next call returns answer without showing the dialog (nothing: cancelled).
void SetNextFileName(std::optional<std::string> answer);

// Filter, title and start folder (as the dialog gets it) of the last call, for tests.
struct TLastCall
{
    std::string filter;
    std::string title;
    std::string initialDir;
};
const TLastCall& LastCall();

} // namespace FileDialog
