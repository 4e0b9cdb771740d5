#include "OsFile.h"

#include "Exception.h"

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
        const bool written = file.writeAll(content.data(), content.size())
            && file.truncate(static_cast<std::int64_t>(content.size())) && file.sync();
        return file.close() && written;
    } catch (...) {
        return false;
    }
}
