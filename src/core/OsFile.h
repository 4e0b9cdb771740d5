#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A file opened through the operating system and held under an exclusive lock,
// so no other program that locks can use it meanwhile. Closed when the object
// goes away.
//
// One implementation per system (os/OsFilePosix.cpp, os/OsFileWin32.cpp),
// chosen by the build; what both share is in OsFile.cpp.
class OsFile final
{
public:
    enum class Mode {
        ReadExisting,      // regular file or block device, read only
        ReadWriteExisting, // regular file
        ReadWriteCreate,   // regular file, created when missing, emptied once locked
        CreateNew,         // regular file that must not exist yet, created empty
    };

    // Throws EFOpenError naming the file.
    static OsFile open(const std::string& path, Mode mode);

    OsFile(OsFile&& other) noexcept;
    OsFile& operator=(OsFile&& other) noexcept;
    OsFile(const OsFile&) = delete;
    OsFile& operator=(const OsFile&) = delete;
    ~OsFile();

    // What tells whether a file changed, taken from the open handle. `changed`
    // is the POSIX change time, which no program can set back (0 on Windows).
    struct Stamp
    {
        std::int64_t size = 0;
        std::int64_t modified = 0;
        std::int64_t changed = 0;
        bool operator==(const Stamp&) const = default;
    };

    // These four throw EReadError.
    Stamp stamp() const;
    std::int64_t size() const;
    std::int64_t seek(std::int64_t offset); // from the beginning; returns the new position
    std::int64_t seekEnd();                 // returns the new position

    // Returns 0 at the end of the data; throws EReadError when reading fails.
    std::int64_t read(void* buffer, std::int64_t count);

    // False when the write fails or stays short.
    bool writeAll(const void* data, std::size_t count);
    bool truncate(std::int64_t size);
    // Waits until the data is on the disk; false when the system reports a failure.
    bool sync();

    // False if closing reported an error; closing again does nothing.
    bool close();

    // Deletes the file while it is still held, so nothing can have opened it
    // meanwhile, then closes it. For a file this object created (CreateNew).
    bool removeAndClose();

    // Whole-file replacement. None of these throws.
    enum class ReplaceResult {
        Done,
        WriteFailed,   // the new content could not be written (a full disk); nothing changed
        FolderRefused, // the folder took no new file or refused the rename; nothing changed
    };
    // The content goes to a new file in the same folder, reaches the disk and
    // is renamed over path in one step, so path always holds either the old or
    // the new content whole. An existing file's attributes carry over.
    static ReplaceResult replaceAtomically(const std::string& path, std::string_view content);
    // Writes content through the existing file itself and cuts it to that
    // length: for a folder that takes no new file. The room for a longer
    // content is secured first, so a full disk fails before any old byte is
    // overwritten and leaves the file as it was.
    static bool rewriteInPlace(const std::string& path, std::string_view content);
    // True when path names a regular file, through links too.
    static bool isRegularFile(const std::string& path);
    // True when path is an existing file this process may write.
    static bool isWritable(const std::string& path);
    // The file a symbolic link at path names, else path itself: a replacement
    // goes to the file, and the link stays.
    static std::string linkTarget(const std::string& path);
    // True when both paths name one existing file, through links too.
    static bool sameFile(const std::string& first, const std::string& second);

    // Conditions that tests and fuzz targets play; the program sets none.
    struct TestFaults
    {
        // Bytes that all files together may still grow by, as on a disk that
        // fills up; negative: no limit.
        std::int64_t room = -1;
        bool noNewFiles = false;    // the folder takes no new file (no free inode)
        bool noReservation = false; // a file system that cannot reserve blocks
        // Runs after every read with the file's path; may change the file.
        std::function<void(const std::string&)> afterRead;
    };
    static TestFaults& testFaults();

private:
    // A POSIX descriptor or a Windows HANDLE; -1 is invalid for both.
    using Handle = std::intptr_t;
    static constexpr Handle InvalidHandle = -1;
    static constexpr const char* InUseText = "The file is in use by another program";

    OsFile(Handle handle, std::string path) noexcept;

    [[noreturn]] static void throwOpenError(const std::string& path, const std::string& reason);
    [[noreturn]] void throwReadError(const std::string& reason) const;
    static void refuseNewFileForTests(const std::string& path, Mode mode);

    // The system's parts of read, writeAll and rewriteInPlace.
    std::int64_t readRaw(void* buffer, std::int64_t count);
    bool writeRaw(const void* data, std::size_t count);
    std::int64_t position() const;
    enum class Reservation { Done, Refused, WriteTail };
    // Makes the file length bytes long with its blocks taken; WriteTail when
    // the system cannot promise the blocks, so the caller writes them.
    Reservation reserve(std::int64_t length);
    bool secureRoom(std::int64_t oldLength, std::string_view tail);

    // The system's parts of replaceAtomically.
    void copyAttributesFrom(const std::string& original);
    static bool exists(const std::string& path);
    static bool renameOver(const std::string& from, const std::string& to);
    static bool remove(const std::string& path);
    static void syncFolderOf(const std::string& path);

    Handle m_handle = InvalidHandle;
    std::string m_path;
};
