#include "Shell.h"

#include "Win32.h"

namespace
{
Shell::THook& Hook()
{
    static Shell::THook hook;
    return hook;
}
} // namespace

void Shell::SetHook(THook hook)
{
    Hook() = std::move(hook);
}

bool Shell::Open(const std::string& target)
{
    if (Hook())
        return Hook()(target);
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW));
    // Results of 32 and below are the shell's error codes.
    return result > 32;
}
