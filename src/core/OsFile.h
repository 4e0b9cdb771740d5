#pragma once

#include <cstddef>
#include <cstdint>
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

    // These three throw EReadError.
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
    // length: for a folder that takes no new file. Not atomic.
    static bool rewriteInPlace(const std::string& path, std::string_view content);
    // True when path is an existing file this process may write.
    static bool isWritable(const std::string& path);
    // The file a symbolic link at path names, else path itself: a replacement
    // goes to the file, and the link stays.
    static std::string linkTarget(const std::string& path);

private:
    // A POSIX descriptor or a Windows HANDLE; -1 is invalid for both.
    using Handle = std::intptr_t;
    static constexpr Handle InvalidHandle = -1;
    static constexpr const char* InUseText = "The file is in use by another program";

    OsFile(Handle handle, std::string path) noexcept;

    [[noreturn]] static void throwOpenError(const std::string& path, const std::string& reason);
    [[noreturn]] void throwReadError(const std::string& reason) const;

    // The system's parts of replaceAtomically.
    void copyAttributesFrom(const std::string& original);
    static bool exists(const std::string& path);
    static bool renameOver(const std::string& from, const std::string& to);
    static bool remove(const std::string& path);
    static void syncFolderOf(const std::string& path);

    Handle m_handle = InvalidHandle;
    std::string m_path;
};
