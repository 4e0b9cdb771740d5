#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A file opened through the operating system and held under an exclusive lock,
// so no other program that locks can use it meanwhile. Closed when the object
// goes away.
class OsFile final
{
public:
    enum class Mode
    {
        ReadExisting, // regular file or block device, read only
        ReadWriteExisting, // regular file
        ReadWriteCreate, // regular file, created when missing, emptied once locked
        CreateNew, // regular file that must not exist yet, created empty
    };

    // Throws EFOpenError naming the file.
    static OsFile open(const std::string& path, Mode mode);

    OsFile(OsFile&& other) noexcept;
    OsFile& operator=(OsFile&& other) noexcept;
    OsFile(const OsFile&) = delete;
    OsFile& operator=(const OsFile&) = delete;
    ~OsFile();

    // These three throw EReadError.
    std::int64_t size() const;
    std::int64_t seek(std::int64_t offset); // from the beginning; returns the new position
    std::int64_t seekEnd(); // returns the new position

    // Returns 0 at the end of the data; throws EReadError when reading fails.
    std::int64_t read(void* buffer, std::int64_t count);

    // False when the write fails or stays short.
    bool writeAll(const void* data, std::size_t count);
    bool truncate(std::int64_t size);

    // False if closing reported an error; closing again does nothing.
    bool close();

    // Deletes the file while it is still held, so nothing can have opened it
    // meanwhile, then closes it. For a file this object created (CreateNew).
    bool removeAndClose();

private:
    // A POSIX descriptor or a Windows HANDLE; -1 is invalid for both.
    using Handle = std::intptr_t;
    static constexpr Handle InvalidHandle = -1;

    OsFile(Handle handle, std::string path) noexcept;

    Handle m_handle = InvalidHandle;
    std::string m_path;
};
