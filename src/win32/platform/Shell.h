#pragma once

#include <functional>
#include <string>

// Opening a document or address with the program the system assigns (ShellExecuteA).
namespace Shell
{

// True when the shell took the target (a result above 32).
bool Open(const std::string& target);

// Tests answer instead of the shell while the hook is set; an empty hook asks the shell again.
using THook = std::function<bool(const std::string&)>;
void SetHook(THook hook);

} // namespace Shell
