// The file layer on Windows: CreateFileA with share mode 0 gives the exclusive
// access that the lock gives on POSIX systems. Paths are 8-bit strings in the
// ANSI code page.

#include "OsFile.h"

#include <algorithm>
#include <utility>

#include "WinApi.h"

namespace
{

// The volume and the file's index: what names one file, whichever link leads to it.
bool FileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& info)
{
    // No access asked and all sharing allowed: never in conflict with a
    // program that holds the file.
    const HANDLE handle = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool known = ::GetFileInformationByHandle(handle, &info) != 0;
    ::CloseHandle(handle);
    return known;
}

std::string SystemText(DWORD error)
{
    char* buffer = nullptr;
    const DWORD length =
        ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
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
    refuseNewFileForTests(path, mode);
    DWORD access = mode == Mode::ReadExisting ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    DWORD disposition = mode == Mode::ReadWriteCreate ? OPEN_ALWAYS : OPEN_EXISTING;
    if (mode == Mode::CreateNew) {
        access |= DELETE; // removeAndClose() deletes through this handle
        disposition = CREATE_NEW;
    }
    // Share mode 0: no other handle may be open on the file, and none can be
    // opened while this one is.
    const HANDLE handle = ::CreateFileA(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
            throwOpenError(path, InUseText);
        throwOpenError(path, SystemText(error));
    }
    OsFile file(reinterpret_cast<Handle>(handle), path); // closes the handle on every failure below

    // A pipe, console or other device could block or never end.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        throwOpenError(path, "Not a regular file");

    // Emptied only now that the file is ours alone: OPEN_ALWAYS rather than
    // CREATE_ALWAYS keeps the attributes of an existing file.
    if (mode == Mode::ReadWriteCreate && !TruncateAt(handle, 0))
        throwOpenError(path, SystemText(::GetLastError()));
    return file;
}

OsFile::Stamp OsFile::stamp() const
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(Native(m_handle), &info))
        throwReadError(SystemText(::GetLastError()));
    const auto join = [](DWORD high, DWORD low) {
        return static_cast<std::int64_t>((std::uint64_t{high} << 32) | low);
    };
    return {join(info.nFileSizeHigh, info.nFileSizeLow),
            join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime), 0};
}

std::int64_t OsFile::size() const
{
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(Native(m_handle), &size))
        throwReadError(SystemText(::GetLastError()));
    return size.QuadPart;
}

std::int64_t OsFile::seek(std::int64_t offset)
{
    std::int64_t position = 0;
    if (!MoveTo(Native(m_handle), offset, FILE_BEGIN, position))
        throwReadError(SystemText(::GetLastError()));
    return position;
}

std::int64_t OsFile::seekEnd()
{
    std::int64_t position = 0;
    if (!MoveTo(Native(m_handle), 0, FILE_END, position))
        throwReadError(SystemText(::GetLastError()));
    return position;
}

std::int64_t OsFile::position() const
{
    std::int64_t position = 0;
    if (!MoveTo(Native(m_handle), 0, FILE_CURRENT, position))
        throwReadError(SystemText(::GetLastError()));
    return position;
}

std::int64_t OsFile::readRaw(void* buffer, std::int64_t count)
{
    if (count < 0)
        throwReadError(SystemText(ERROR_INVALID_PARAMETER));
    // ReadFile takes a 32-bit count.
    const auto chunk = static_cast<DWORD>(std::min<std::int64_t>(count, std::int64_t(1) << 30));
    DWORD n = 0;
    if (!::ReadFile(Native(m_handle), buffer, chunk, &n, nullptr))
        throwReadError(SystemText(::GetLastError()));
    return n;
}

bool OsFile::writeRaw(const void* data, std::size_t count)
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

OsFile::Reservation OsFile::reserve(std::int64_t length)
{
    // Setting the end takes the clusters on NTFS; other file systems (and
    // Wine on a Unix one) may leave a sparse range, so the tail is written too.
    return TruncateAt(Native(m_handle), length) ? Reservation::WriteTail : Reservation::Refused;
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
    const bool marked =
        ::SetFileInformationByHandle(Native(m_handle), FileDispositionInfo, &disposition, sizeof disposition) != 0;
    return close() && marked;
}

bool OsFile::sync()
{
    return ::FlushFileBuffers(Native(m_handle)) != 0;
}

// Hidden, system and the like carry over; read-only never reaches here,
// since such a file is not writable.
void OsFile::copyAttributesFrom(const std::string& original)
{
    const DWORD attributes = ::GetFileAttributesA(original.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    FILE_BASIC_INFO info{}; // times of 0 stay as they are
    info.FileAttributes = attributes
        & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    if (info.FileAttributes != 0)
        ::SetFileInformationByHandle(Native(m_handle), FileBasicInfo, &info, sizeof info);
}

bool OsFile::isRegularFile(const std::string& path)
{
    // The name is in the ANSI code page, as CreateFileA takes it.
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool OsFile::exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Write-through: the call returns once the rename is on the disk.
bool OsFile::renameOver(const std::string& from, const std::string& to)
{
    return ::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool OsFile::remove(const std::string& path)
{
    return ::DeleteFileA(path.c_str()) != 0;
}

void OsFile::syncFolderOf(const std::string&)
{
    // MOVEFILE_WRITE_THROUGH has done it.
}

bool OsFile::isWritable(const std::string& path)
{
    // Sharing everything: only the right to write is asked, not the file alone.
    const HANDLE handle =
        ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(handle);
    return true;
}

std::string OsFile::linkTarget(const std::string& path)
{
    // Links need special rights on Windows and are rare; the name given is replaced.
    return path;
}

bool OsFile::sameFile(const std::string& first, const std::string& second)
{
    BY_HANDLE_FILE_INFORMATION one;
    BY_HANDLE_FILE_INFORMATION other;
    return FileIdentity(first, one) && FileIdentity(second, other)
        && one.dwVolumeSerialNumber == other.dwVolumeSerialNumber && one.nFileIndexHigh == other.nFileIndexHigh
        && one.nFileIndexLow == other.nFileIndexLow;
}
