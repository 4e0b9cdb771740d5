#include "FileDialog.h"

#include <vector>

namespace
{
struct TState
{
    bool answerSet = false;
    std::optional<std::string> answer;
    FileDialog::TLastCall last;
};

TState& State()
{
    static TState state;
    return state;
}

// "All files|*.*" becomes the dialog's list of zero-terminated pairs.
std::string DialogFilter(const std::string& filter)
{
    std::string out = filter;
    for (char& c : out) {
        if (c == '|')
            c = '\0';
    }
    out.push_back('\0');
    out.push_back('\0');
    return out;
}
} // namespace

std::string FileDialog::FittingInitialDir(const std::string& folder)
{
    // The dialog takes a start folder of at most MAX_PATH characters with its
    // zero; a longer one crashes it inside comdlg32 (seen under Wine).
    return folder.size() < MAX_PATH ? folder : std::string();
}

void FileDialog::SetNextFileName(std::optional<std::string> answer)
{
    State().answerSet = true;
    State().answer = std::move(answer);
}

const FileDialog::TLastCall& FileDialog::LastCall()
{
    return State().last;
}

std::optional<std::string> FileDialog::GetOpenFileName(HWND owner, const std::string& filter, const std::string& title,
                                                       const std::string& initialDir)
{
    const std::string startIn = FittingInitialDir(initialDir);
    State().last = TLastCall{filter, title, startIn};
    if (State().answerSet) {
        State().answerSet = false;
        return std::move(State().answer);
    }
    const std::string filters = DialogFilter(filter);
    // Room for long names: the dialog reports a name that does not fit as a failure.
    std::vector<char> name(32768, '\0');
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filters.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrInitialDir = startIn.empty() ? nullptr : startIn.c_str();
    ofn.lpstrTitle = title.c_str();
    ofn.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER;
    if (!GetOpenFileNameA(&ofn))
        return std::nullopt;
    return std::string(name.data());
}
