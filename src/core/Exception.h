#pragma once

#include <stdexcept>
#include <string>

// Base of every error the program raises; carries a message for the error box.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message)
    {
    }

    std::string Message() const { return what(); }
};

// A file could not be opened (missing, not a file, no access, held by another program).
class EFOpenError final : public Exception
{
public:
    using Exception::Exception;
};

// A file could be opened but reading it failed.
class EReadError final : public Exception
{
public:
    using Exception::Exception;
};

// The settings file could not be written.
class EIniFileException final : public Exception
{
public:
    using Exception::Exception;
};
