// 64-bit offsets also on 32-bit POSIX builds; must precede every system header.
#ifndef _FILE_OFFSET_BITS
#define _FILE_OFFSET_BITS 64
#endif

#include "OsFile.h"

#include "Exception.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace
{

const char* const InUseText = "The file is in use by another program";

[[noreturn]] void ThrowOpenError(const std::string& path, const std::string& reason)
{
    throw EFOpenError("Cannot open file \"" + path + "\". " + reason);
}

[[noreturn]] void ThrowReadError(const std::string& path, const std::string& reason)
{
    throw EReadError("Cannot read file \"" + path + "\". " + reason);
}

} // namespace

OsFile::OsFile(Handle handle, std::string path) noexcept
    : m_handle(handle)
    , m_path(std::move(path))
{
}

OsFile::OsFile(OsFile&& other) noexcept
    : m_handle(std::exchange(other.m_handle, InvalidHandle))
    , m_path(std::move(other.m_path))
{
}

OsFile& OsFile::operator=(OsFile&& other) noexcept
{
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, InvalidHandle);
        m_path = std::move(other.m_path);
    }
    return *this;
}

OsFile::~OsFile()
{
    close();
}

// Everything below talks to the operating system.

#ifdef _WIN32

// Windows: CreateFileA with share mode 0 gives the exclusive access that the
// lock gives on POSIX systems. Paths are 8-bit strings in the ANSI code page.

#include "WinApi.h"

namespace
{

std::string SystemText(DWORD error)
{
    char* buffer = nullptr;
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                              | FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, error, 0, reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
    std::string text = length > 0 && buffer ? std::string(buffer, length) : std::string();
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text.empty() ? "Windows error " + std::to_string(error) : text;
}

HANDLE Native(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// Moves the file pointer; false when Windows refuses (a negative position).
bool MoveTo(HANDLE file, std::int64_t offset, DWORD from, std::int64_t& position)
{
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER reached;
    if (!::SetFilePointerEx(file, distance, &reached, from))
        return false;
    position = reached.QuadPart;
    return true;
}

bool TruncateAt(HANDLE file, std::int64_t size)
{
    // SetEndOfFile cuts at the file pointer: go there and come back.
    std::int64_t current = 0;
    std::int64_t ignored = 0;
    if (!MoveTo(file, 0, FILE_CURRENT, current) || !MoveTo(file, size, FILE_BEGIN, ignored))
        return false;
    const bool cut = ::SetEndOfFile(file) != 0;
    return MoveTo(file, current, FILE_BEGIN, ignored) && cut;
}

} // namespace

OsFile OsFile::open(const std::string& path, Mode mode)
{
    DWORD access = mode == Mode::ReadExisting ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    DWORD disposition = mode == Mode::ReadWriteCreate ? OPEN_ALWAYS : OPEN_EXISTING;
    if (mode == Mode::CreateNew) {
        access |= DELETE; // removeAndClose() deletes through this handle
        disposition = CREATE_NEW;
    }
    // Share mode 0: no other handle may be open on the file, and none can be
    // opened while this one is.
    const HANDLE handle = ::CreateFileA(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                                        nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
            ThrowOpenError(path, InUseText);
        ThrowOpenError(path, SystemText(error));
    }
    OsFile file(reinterpret_cast<Handle>(handle), path); // closes the handle on every failure below

    // A pipe, console or other device could block or never end.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        ThrowOpenError(path, "Not a regular file");

    // Emptied only now that the file is ours alone: OPEN_ALWAYS rather than
    // CREATE_ALWAYS keeps the attributes of an existing file.
    if (mode == Mode::ReadWriteCreate && !TruncateAt(handle, 0))
        ThrowOpenError(path, SystemText(::GetLastError()));
    return file;
}

std::int64_t OsFile::size() const
{
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(Native(m_handle), &size))
        ThrowReadError(m_path, SystemText(::GetLastError()));
    return size.QuadPart;
}

std::int64_t OsFile::seek(std::int64_t offset)
{
    std::int64_t position = 0;
    if (!MoveTo(Native(m_handle), offset, FILE_BEGIN, position))
        ThrowReadError(m_path, SystemText(::GetLastError()));
    return position;
}

std::int64_t OsFile::seekEnd()
{
    std::int64_t position = 0;
    if (!MoveTo(Native(m_handle), 0, FILE_END, position))
        ThrowReadError(m_path, SystemText(::GetLastError()));
    return position;
}

std::int64_t OsFile::read(void* buffer, std::int64_t count)
{
    if (count < 0)
        ThrowReadError(m_path, SystemText(ERROR_INVALID_PARAMETER));
    // ReadFile takes a 32-bit count.
    const auto chunk = static_cast<DWORD>(std::min<std::int64_t>(count, std::int64_t(1) << 30));
    DWORD n = 0;
    if (!::ReadFile(Native(m_handle), buffer, chunk, &n, nullptr))
        ThrowReadError(m_path, SystemText(::GetLastError()));
    return n;
}

bool OsFile::writeAll(const void* data, std::size_t count)
{
    const char* bytes = static_cast<const char*>(data);
    while (count > 0) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(count, std::size_t(1) << 30));
        DWORD n = 0;
        if (!::WriteFile(Native(m_handle), bytes, chunk, &n, nullptr) || n == 0)
            return false;
        bytes += n;
        count -= n;
    }
    return true;
}

bool OsFile::truncate(std::int64_t size)
{
    return TruncateAt(Native(m_handle), size);
}

bool OsFile::close()
{
    if (m_handle == InvalidHandle)
        return true;
    return ::CloseHandle(Native(std::exchange(m_handle, InvalidHandle))) != 0;
}

bool OsFile::removeAndClose()
{
    if (m_handle == InvalidHandle)
        return false;
    // Marked for deletion through the handle: the file goes when it is closed.
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    const bool marked = ::SetFileInformationByHandle(Native(m_handle), FileDispositionInfo, &disposition,
                                                     sizeof disposition) != 0;
    return close() && marked;
}

#else

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::string SystemText(int error)
{
    return std::generic_category().message(error);
}

int Descriptor(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

// Only a lock held elsewhere makes the file unusable; a file system that
// cannot lock (network mounts) is read without one.
void LockExclusive(int fd, const std::string& path)
{
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result == -1 && errno == EINTR);
    if (result == 0)
        return;
    switch (errno) {
    case EWOULDBLOCK:
        ThrowOpenError(path, InUseText);
    case ENOLCK:
    case EOPNOTSUPP:
#if ENOTSUP != EOPNOTSUPP
    case ENOTSUP:
#endif
    case EBADF: // NFS emulates flock with record locks, which refuse LOCK_EX on a read-only descriptor
    case EINVAL:
        return;
    default:
        ThrowOpenError(path, SystemText(errno));
    }
}

} // namespace

OsFile OsFile::open(const std::string& path, Mode mode)
{
    // Non-blocking at first, so that a FIFO without a writer cannot hang the open.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    flags |= mode == Mode::ReadExisting ? O_RDONLY : O_RDWR;
    if (mode == Mode::ReadWriteCreate)
        flags |= O_CREAT;
    else if (mode == Mode::CreateNew)
        flags |= O_CREAT | O_EXCL;

    int fd;
    do
        fd = ::open(path.c_str(), flags, 0666);
    while (fd == -1 && errno == EINTR);
    if (fd == -1)
        ThrowOpenError(path, SystemText(errno));
    OsFile file(fd, path); // closes the descriptor on every failure below

    struct stat info;
    if (::fstat(fd, &info) != 0)
        ThrowOpenError(path, SystemText(errno));
    // Anything else (FIFO, socket, /dev/zero) could block or never end.
    const bool readable = S_ISREG(info.st_mode) || (mode == Mode::ReadExisting && S_ISBLK(info.st_mode));
    if (!readable)
        ThrowOpenError(path, S_ISDIR(info.st_mode) ? SystemText(EISDIR) : "Not a regular file");

    LockExclusive(fd, path);

    const int statusFlags = ::fcntl(fd, F_GETFL);
    if (statusFlags == -1 || ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) == -1)
        ThrowOpenError(path, SystemText(errno));

    // Emptied only now that the lock is ours: a file another program holds stays intact.
    if (mode == Mode::ReadWriteCreate) {
        int result;
        do
            result = ::ftruncate(fd, 0);
        while (result == -1 && errno == EINTR);
        if (result != 0)
            ThrowOpenError(path, SystemText(errno));
    }
    return file;
}

std::int64_t OsFile::size() const
{
    const int fd = Descriptor(m_handle);
    struct stat info;
    if (::fstat(fd, &info) != 0)
        ThrowReadError(m_path, SystemText(errno));
    if (!S_ISBLK(info.st_mode))
        return info.st_size;

    // A block device reports no size in st_size.
    const off_t current = ::lseek(fd, 0, SEEK_CUR);
    const off_t end = current == -1 ? -1 : ::lseek(fd, 0, SEEK_END);
    if (end == -1 || ::lseek(fd, current, SEEK_SET) == -1)
        ThrowReadError(m_path, SystemText(errno));
    return end;
}

std::int64_t OsFile::seek(std::int64_t offset)
{
    const off_t position = ::lseek(Descriptor(m_handle), static_cast<off_t>(offset), SEEK_SET);
    if (position == -1)
        ThrowReadError(m_path, SystemText(errno));
    return position;
}

std::int64_t OsFile::seekEnd()
{
    const off_t position = ::lseek(Descriptor(m_handle), 0, SEEK_END);
    if (position == -1)
        ThrowReadError(m_path, SystemText(errno));
    return position;
}

std::int64_t OsFile::read(void* buffer, std::int64_t count)
{
    if (count < 0)
        ThrowReadError(m_path, SystemText(EINVAL));
    // Linux transfers at most about 2 GiB per call anyway.
    const auto chunk = static_cast<std::size_t>(std::min<std::int64_t>(count, std::int64_t(1) << 30));
    ssize_t n;
    do
        n = ::read(Descriptor(m_handle), buffer, chunk);
    while (n == -1 && errno == EINTR);
    if (n == -1)
        ThrowReadError(m_path, SystemText(errno));
    return n;
}

bool OsFile::writeAll(const void* data, std::size_t count)
{
    const char* bytes = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t n = ::write(Descriptor(m_handle), bytes, count);
        if (n == -1 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

bool OsFile::truncate(std::int64_t size)
{
    int result;
    do
        result = ::ftruncate(Descriptor(m_handle), static_cast<off_t>(size));
    while (result == -1 && errno == EINTR);
    return result == 0;
}

bool OsFile::close()
{
    if (m_handle == InvalidHandle)
        return true;
    const int fd = Descriptor(std::exchange(m_handle, InvalidHandle));
    // Not retried on EINTR: Linux has released the descriptor either way.
    return ::close(fd) == 0;
}

bool OsFile::removeAndClose()
{
    if (m_handle == InvalidHandle)
        return false;
    // Only the file this descriptor holds: a name another program has put in
    // its place meanwhile stays.
    struct stat held;
    struct stat named;
    const bool same = ::fstat(Descriptor(m_handle), &held) == 0 && ::lstat(m_path.c_str(), &named) == 0
                      && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    const bool removed = same && ::unlink(m_path.c_str()) == 0;
    return close() && removed;
}

#endif
