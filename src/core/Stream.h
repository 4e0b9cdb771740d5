#pragma once

#include "OsFile.h"

#include <cstdint>
#include <string>

// A sequence of bytes that can be read from any position.
class TStream
{
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    virtual std::int64_t Size() = 0;
    virtual std::int64_t Position() = 0;
    // Offset from the beginning; returns the new position.
    virtual std::int64_t Seek(std::int64_t offset) = 0;
    // Returns the number of bytes read, 0 at the end of the data.
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
};

// A file opened for reading without sharing: while the stream exists no other
// program that locks can open the file. Failures raise: EFOpenError from the
// constructor, EReadError from the other members.
class TFileStream final : public TStream
{
public:
    explicit TFileStream(const std::string& fileName);

    std::int64_t Size() override;
    std::int64_t Position() override;
    std::int64_t Seek(std::int64_t offset) override;
    std::int64_t Read(void* buffer, std::int64_t count) override;

    // The file's size and times from the open handle.
    OsFile::Stamp Stamp() const;

private:
    OsFile m_file;
    std::int64_t m_position = 0;
};
