// Strings on POSIX systems are UTF-8.

#include "Characters.h"

std::size_t CharSize(std::string_view text, std::size_t at) noexcept
{
    return Utf8CharSize(text, at);
}

std::size_t StringLength(std::string_view text) noexcept
{
    return Utf8Length(text);
}
