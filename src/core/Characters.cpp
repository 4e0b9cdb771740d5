/*
 * Counts and cuts 8-bit strings by characters: CharSize decides where each character ends, and the
 * loops here step from one character start to the next. Utf8CharSize and Utf8Length apply the
 * UTF-8 rules on any system. LastDelimiter and CutTrailingChars rely on those steps, so a
 * delimiter byte inside a longer character is never taken.
 */
#include "Characters.h"

#include <vector>

namespace
{

bool IsUtf8Continuation(char c) noexcept
{
    // Masking with 0xC0 leaves 0x80 exactly for the bytes 0x80 to 0xBF.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

// An ASCII byte always stands alone, so a stray continuation byte never joins
// a delimiter before it; a run of stray continuation bytes counts as one
// character.
std::size_t Utf8CharSize(std::string_view text, std::size_t at) noexcept
{
    std::size_t size = 1;
    if (static_cast<unsigned char>(text[at]) < 0x80)
        return size;
    // For example, C3 A9 gives size 2; the loop stops at the end of text, so a cut-off character
    // is never read past.
    while (at + size < text.size() && IsUtf8Continuation(text[at + size]))
        ++size;
    return size;
}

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
        // Only a one-byte character can match, so a trailing byte of a longer character is never
        // taken as a delimiter.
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
    // For "abcdé" (six bytes) the starts are 0, 1, 2, 3 and 4; a count of 2 takes starts[3] and
    // leaves "abc". A count of at least the character count leaves the text empty.
    text.resize(count < starts.size() ? starts[starts.size() - count] : 0);
}

std::size_t Utf8Length(std::string_view text) noexcept
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += Utf8CharSize(text, at))
        ++count;
    return count;
}

int HexDigitValue(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
