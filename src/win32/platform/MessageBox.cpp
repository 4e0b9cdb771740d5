#include "MessageBox.h"

#include "TApplication.h"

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
    // Not the active window: while another program is active there is none,
    // and a box without owner hides under a stay-on-top window that still
    // takes input. Owned, it stays above its owner, which it disables.
    HWND owner = Application ? Application->ModalOwner() : nullptr;
    if (Hook()) {
        Hook()(TShown{text, caption, flags, owner});
        return;
    }
    MessageBoxA(owner, text.c_str(), caption.c_str(), flags | MB_OK);
}
