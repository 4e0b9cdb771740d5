#include "OsFile.h"

#include "Exception.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

namespace
{

std::string RandomSuffix()
{
    static std::mt19937 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(),
                           static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
        return std::mt19937(seed);
    }();
    static constexpr char Hex[] = "0123456789abcdef";
    auto bits = static_cast<std::uint32_t>(generator());
    std::string suffix(8, '0');
    for (char& c : suffix) {
        c = Hex[bits & 0xF];
        bits >>= 4;
    }
    return suffix;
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

void OsFile::throwOpenError(const std::string& path, const std::string& reason)
{
    throw EFOpenError("Cannot open file \"" + path + "\". " + reason);
}

void OsFile::throwReadError(const std::string& reason) const
{
    throw EReadError("Cannot read file \"" + m_path + "\". " + reason);
}

OsFile::TestFaults& OsFile::testFaults()
{
    static TestFaults faults;
    return faults;
}

void OsFile::refuseNewFileForTests(const std::string& path, Mode mode)
{
    const bool makesFile = mode == Mode::CreateNew || (mode == Mode::ReadWriteCreate && !exists(path));
    if (testFaults().noNewFiles && makesFile)
        throwOpenError(path, "No space left on device");
}

std::int64_t OsFile::read(void* buffer, std::int64_t count)
{
    const std::int64_t n = readRaw(buffer, count);
    if (const auto& afterRead = testFaults().afterRead)
        afterRead(m_path);
    return n;
}

bool OsFile::writeAll(const void* data, std::size_t count)
{
    TestFaults& faults = testFaults();
    if (faults.room < 0)
        return writeRaw(data, count);
    // Only bytes past the end take room; what fits is written, as on a full disk.
    std::int64_t growth = 0;
    try {
        growth = std::max<std::int64_t>(0, position() + static_cast<std::int64_t>(count) - size());
    } catch (const Exception&) {
        return false;
    }
    const std::int64_t granted = std::min(growth, faults.room);
    faults.room -= granted;
    const std::size_t fits = count - static_cast<std::size_t>(growth - granted);
    return writeRaw(data, fits) && fits == count;
}

bool OsFile::secureRoom(std::int64_t oldLength, std::string_view tail)
{
    const std::int64_t length = oldLength + static_cast<std::int64_t>(tail.size());
    TestFaults& faults = testFaults();
    if (!faults.noReservation) {
        if (faults.room >= 0) {
            // A full disk refuses the whole reservation.
            const auto growth = static_cast<std::int64_t>(tail.size());
            if (growth > faults.room)
                return false;
            faults.room -= growth;
        }
        switch (reserve(length)) {
            case Reservation::Done: return true;
            case Reservation::Refused: return false;
            case Reservation::WriteTail: break;
        }
    }
    // Writing the new tail past the old end takes the blocks just as well.
    return seek(oldLength) == oldLength && writeAll(tail.data(), tail.size());
}

OsFile::ReplaceResult OsFile::replaceAtomically(const std::string& path, std::string_view content)
{
    // The new file's name only adds to the old one's, so it lies in the same
    // folder without a search for the last delimiter.
    std::string tempPath;
    OsFile temp(InvalidHandle, {});
    try {
        const bool replacing = exists(path);
        for (int attempt = 0; attempt < 32 && temp.m_handle == InvalidHandle; ++attempt) {
            tempPath = path + ".tmp-" + RandomSuffix();
            try {
                temp = open(tempPath, Mode::CreateNew);
            } catch (const EFOpenError&) {
                // A file of that name is there already: try another name.
                if (!exists(tempPath))
                    return ReplaceResult::FolderRefused;
            }
        }
        if (temp.m_handle == InvalidHandle)
            return ReplaceResult::FolderRefused;
        if (replacing)
            temp.copyAttributesFrom(path);
        if (!temp.writeAll(content.data(), content.size()) || !temp.sync()) {
            temp.removeAndClose();
            return ReplaceResult::WriteFailed;
        }
        if (!temp.close()) {
            remove(tempPath);
            return ReplaceResult::WriteFailed;
        }
        if (!renameOver(tempPath, path)) {
            remove(tempPath);
            return ReplaceResult::FolderRefused;
        }
        syncFolderOf(path);
        return ReplaceResult::Done;
    } catch (...) {
        // Out of memory before anything was renamed: the old file stands.
        return ReplaceResult::WriteFailed;
    }
}

bool OsFile::rewriteInPlace(const std::string& path, std::string_view content)
{
    try {
        OsFile file = open(path, Mode::ReadWriteExisting);
        const std::int64_t oldLength = file.size();
        const auto length = static_cast<std::int64_t>(content.size());
        // Room first: a disk that is full refuses here, while every old byte
        // is still in place, and the file is cut back to its old length.
        bool secured = length <= oldLength;
        try {
            secured = secured || file.secureRoom(oldLength, content.substr(static_cast<std::size_t>(oldLength)));
        } catch (const Exception&) {
        }
        if (!secured) {
            file.truncate(oldLength);
            file.close();
            return false;
        }
        const bool written =
            file.seek(0) == 0 && file.writeAll(content.data(), content.size()) && file.truncate(length) && file.sync();
        return file.close() && written;
    } catch (...) {
        return false;
    }
}
