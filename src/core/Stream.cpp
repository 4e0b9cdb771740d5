/*
 * TFileStream wraps an OsFile opened on an existing file and keeps its own position. Seek stores
 * what OsFile::seek returns, Read adds the byte count actually read, and Position only reports
 * that stored value.
 */
#include "Stream.h"

TFileStream::TFileStream(const std::string& fileName)
    : m_file(OsFile::open(fileName, OsFile::Mode::ReadExisting))
{
}

std::int64_t TFileStream::Size()
{
    return m_file.size();
}

std::int64_t TFileStream::Position()
{
    return m_position;
}

std::int64_t TFileStream::Seek(std::int64_t offset)
{
    m_position = m_file.seek(offset);
    return m_position;
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count)
{
    const std::int64_t n = m_file.read(buffer, count);
    m_position += n;
    return n;
}

OsFile::Stamp TFileStream::Stamp() const
{
    return m_file.stamp();
}
