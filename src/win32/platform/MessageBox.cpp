#include "MessageBox.h"

namespace
{
MessageBox::THook& Hook()
{
    static MessageBox::THook hook;
    return hook;
}
} // namespace

void MessageBox::SetHook(THook hook)
{
    Hook() = std::move(hook);
}

void MessageBox::Show(const std::string& text, const std::string& caption, unsigned flags)
{
    if (Hook()) {
        Hook()(TShown{text, caption, flags});
        return;
    }
    // The owner is the window the user works with, so the box is modal to it.
    HWND owner = GetActiveWindow();
    MessageBoxA(owner, text.c_str(), caption.c_str(), flags | MB_OK);
}
