// 64-bit offsets also on 32-bit POSIX builds; must precede every system header.
#ifndef _FILE_OFFSET_BITS
#define _FILE_OFFSET_BITS 64
#endif

// The file layer on POSIX systems: open() with an exclusive, non-blocking
// flock() gives the "no sharing" of the Windows build.

#include "OsFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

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
// cannot lock (network mounts) is read without one. True when the file is
// ours; otherwise error holds the reason.
bool LockExclusive(int fd, int& error)
{
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result == -1 && errno == EINTR);
    if (result == 0)
        return true;
    error = errno;
    switch (error) {
        case ENOLCK:
        case EOPNOTSUPP:
#if ENOTSUP != EOPNOTSUPP
        case ENOTSUP:
#endif
        case EBADF: // NFS emulates flock with record locks, which refuse LOCK_EX on a read-only descriptor
        case EINVAL: return true;
        default: return false;
    }
}

} // namespace

OsFile OsFile::open(const std::string& path, Mode mode)
{
    refuseNewFileForTests(path, mode);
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
        throwOpenError(path, SystemText(errno));
    OsFile file(fd, path); // closes the descriptor on every failure below

    struct stat info;
    if (::fstat(fd, &info) != 0)
        throwOpenError(path, SystemText(errno));
    // Anything else (FIFO, socket, /dev/zero) could block or never end.
    const bool readable = S_ISREG(info.st_mode) || (mode == Mode::ReadExisting && S_ISBLK(info.st_mode));
    if (!readable)
        throwOpenError(path, S_ISDIR(info.st_mode) ? SystemText(EISDIR) : "Not a regular file");

    int lockError = 0;
    if (!LockExclusive(fd, lockError))
        throwOpenError(path, lockError == EWOULDBLOCK ? InUseText : SystemText(lockError));

    const int statusFlags = ::fcntl(fd, F_GETFL);
    if (statusFlags == -1 || ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) == -1)
        throwOpenError(path, SystemText(errno));

    // Emptied only now that the lock is ours: a file another program holds stays intact.
    if (mode == Mode::ReadWriteCreate) {
        int result;
        do
            result = ::ftruncate(fd, 0);
        while (result == -1 && errno == EINTR);
        if (result != 0)
            throwOpenError(path, SystemText(errno));
    }
    return file;
}

OsFile::Stamp OsFile::stamp() const
{
    struct stat info;
    if (::fstat(Descriptor(m_handle), &info) != 0)
        throwReadError(SystemText(errno));
    const auto nanoseconds = [](const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
    return {size(), nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

std::int64_t OsFile::size() const
{
    const int fd = Descriptor(m_handle);
    struct stat info;
    if (::fstat(fd, &info) != 0)
        throwReadError(SystemText(errno));
    if (!S_ISBLK(info.st_mode))
        return info.st_size;

    // A block device reports no size in st_size.
    const off_t current = ::lseek(fd, 0, SEEK_CUR);
    const off_t end = current == -1 ? -1 : ::lseek(fd, 0, SEEK_END);
    if (end == -1 || ::lseek(fd, current, SEEK_SET) == -1)
        throwReadError(SystemText(errno));
    return end;
}

std::int64_t OsFile::seek(std::int64_t offset)
{
    const off_t position = ::lseek(Descriptor(m_handle), static_cast<off_t>(offset), SEEK_SET);
    if (position == -1)
        throwReadError(SystemText(errno));
    return position;
}

std::int64_t OsFile::seekEnd()
{
    const off_t position = ::lseek(Descriptor(m_handle), 0, SEEK_END);
    if (position == -1)
        throwReadError(SystemText(errno));
    return position;
}

std::int64_t OsFile::position() const
{
    const off_t position = ::lseek(Descriptor(m_handle), 0, SEEK_CUR);
    if (position == -1)
        throwReadError(SystemText(errno));
    return position;
}

std::int64_t OsFile::readRaw(void* buffer, std::int64_t count)
{
    if (count < 0)
        throwReadError(SystemText(EINVAL));
    // Linux transfers at most about 2 GiB per call anyway.
    const auto chunk = static_cast<std::size_t>(std::min<std::int64_t>(count, std::int64_t(1) << 30));
    ssize_t n;
    do
        n = ::read(Descriptor(m_handle), buffer, chunk);
    while (n == -1 && errno == EINTR);
    if (n == -1)
        throwReadError(SystemText(errno));
    return n;
}

bool OsFile::writeRaw(const void* data, std::size_t count)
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

OsFile::Reservation OsFile::reserve(std::int64_t length)
{
    int result;
    do
        result = ::posix_fallocate(Descriptor(m_handle), 0, static_cast<off_t>(length));
    while (result == EINTR);
    if (result == 0)
        return Reservation::Done;
    // Some network and FUSE file systems cannot reserve.
    return result == EOPNOTSUPP || result == ENOSYS || result == EINVAL ? Reservation::WriteTail : Reservation::Refused;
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

bool OsFile::sync()
{
    int result;
    do
        result = ::fsync(Descriptor(m_handle));
    while (result == -1 && errno == EINTR);
    return result == 0;
}

// Owner, group and mode of the replaced file carry over where we may set them.
void OsFile::copyAttributesFrom(const std::string& original)
{
    struct stat old
    {
    };
    if (::stat(original.c_str(), &old) != 0)
        return;
    if (::fchown(Descriptor(m_handle), old.st_uid, old.st_gid) != 0) {
        // Not permitted for another owner: the file becomes ours.
    }
    ::fchmod(Descriptor(m_handle), old.st_mode & 07777);
}

bool OsFile::isRegularFile(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path p(std::u8string(path.begin(), path.end()));
    return std::filesystem::is_regular_file(p, ec);
}

bool OsFile::exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool OsFile::renameOver(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool OsFile::remove(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

// Makes a rename in the folder of path durable.
void OsFile::syncFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool OsFile::isWritable(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd == -1)
        return false;
    ::close(fd);
    return true;
}

std::string OsFile::linkTarget(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec)))
        return path;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved.string();
}

bool OsFile::sameFile(const std::string& first, const std::string& second)
{
    struct stat one;
    struct stat other;
    return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 && one.st_dev == other.st_dev
        && one.st_ino == other.st_ino;
}
