#pragma once

#include "Win32.h"

#include <functional>
#include <string>

// The application's modal message box (flag words 0x30 warning, 0x40
// information, 0x10 error; OK button). Tests put a recorder in front of it.
namespace MessageBox
{

constexpr unsigned IconError = MB_ICONERROR;
constexpr unsigned IconWarning = MB_ICONWARNING;
constexpr unsigned IconInformation = MB_ICONINFORMATION;

// What a shown box would have said, for tests.
struct TShown
{
    std::string text;
    std::string caption;
    unsigned flags = 0;
    HWND owner = nullptr; // the window the box is modal to
};

using THook = std::function<void(const TShown&)>;

// Shows the box owned by, and modal to, the window it belongs to (the info
// window while it is open, else the main window); returns when it is closed.
void Show(const std::string& text, const std::string& caption, unsigned flags);

// Every box goes to hook instead of the screen while it is set; an empty hook shows again.
void SetHook(THook hook);

} // namespace MessageBox
