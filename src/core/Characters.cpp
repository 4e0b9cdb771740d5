#include "Characters.h"

#include <vector>

#ifdef _WIN32
#include "WinApi.h"
#endif

namespace
{

bool IsUtf8Continuation(char c) noexcept
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

#ifdef _WIN32
unsigned ChosenCodePage = 0;
#endif

// Bytes of the character that starts at offset `at`; never past the end.
std::size_t CharSize(std::string_view text, std::size_t at) noexcept
{
    std::size_t size = 1;
#ifdef _WIN32
    const unsigned codePage = AnsiCodePage();
    if (codePage != CP_UTF8) {
        // A lead byte at the very end has no second byte: it stands alone.
        if (at + 1 < text.size() && ::IsDBCSLeadByteEx(codePage, static_cast<BYTE>(text[at])))
            size = 2;
        return size;
    }
#endif
    while (at + size < text.size() && IsUtf8Continuation(text[at + size]))
        ++size;
    return size;
}

} // namespace

#ifdef _WIN32
unsigned AnsiCodePage() noexcept
{
    return ChosenCodePage != 0 ? ChosenCodePage : ::GetACP();
}

void SetAnsiCodePage(unsigned codePage) noexcept
{
    ChosenCodePage = codePage;
}
#endif

std::size_t CharCount(std::string_view text) noexcept
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at))
        ++count;
    return count;
}

std::size_t LastDelimiter(std::string_view delimiters, std::string_view text) noexcept
{
    std::size_t last = std::string_view::npos;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = CharSize(text, at);
        if (size == 1 && delimiters.find(text[at]) != std::string_view::npos)
            last = at;
        at += size;
    }
    return last;
}

void CutTrailingChars(std::string& text, std::size_t count)
{
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at))
        starts.push_back(at);
    text.resize(count < starts.size() ? starts[starts.size() - count] : 0);
}

std::size_t Utf8Length(std::string_view text) noexcept
{
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if (!IsUtf8Continuation(c))
            ++count;
    }
    return count;
}
