// Strings on Windows are in the ANSI code page, as the "A" functions take
// them; in a double-byte code page a lead byte and the byte after it are one
// character.

#include "AnsiCodePage.h"
#include "Characters.h"
#include "WinApi.h"

namespace
{

unsigned ChosenCodePage = 0;

} // namespace

unsigned AnsiCodePage() noexcept
{
    return ChosenCodePage != 0 ? ChosenCodePage : ::GetACP();
}

void SetAnsiCodePage(unsigned codePage) noexcept
{
    ChosenCodePage = codePage;
}

std::size_t CharSize(std::string_view text, std::size_t at) noexcept
{
    const unsigned codePage = AnsiCodePage();
    if (codePage == CP_UTF8)
        return Utf8CharSize(text, at);
    // A lead byte at the very end has no second byte: it stands alone.
    if (at + 1 < text.size() && ::IsDBCSLeadByteEx(codePage, static_cast<BYTE>(text[at])))
        return 2;
    return 1;
}

// Lengths are bytes there, whatever the code page.
std::size_t StringLength(std::string_view text) noexcept
{
    return text.size();
}
