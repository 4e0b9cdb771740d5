// Writes on a disk that fills up, at every byte count where it can fill:
// the settings writer (through a new file, or through the old one where the
// folder takes no new file, with and without block reservation) and the
// checksum-file appender. After a failure the file is byte for byte as
// before (or still missing), after a success it is complete, and nothing is
// left beside it.
#include "ChecksumFile.h"
#include "Exception.h"
#include "FuzzCheck.h"
#include "IniFile.h"
#include "OsFile.h"
#include "TempFolder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace
{

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path)
{
    if (!fs::exists(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Reset(const std::string& path, const std::optional<std::string>& content)
{
    fs::remove(path);
    if (content)
        std::ofstream(path, std::ios::binary) << *content;
}

struct Write
{
    bool settings;
    std::string key;
    std::string value;
};

bool Perform(const Write& write, const std::string& path)
{
    if (!write.settings)
        return WriteToTextFile(path, write.value, true);
    try {
        TIniFile(path).WriteString("Settings", write.key, write.value);
        return true;
    } catch (const EIniFileException&) {
        return false;
    }
}

std::size_t EntryCount(const fs::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TempFolder folder("quarvel-fuzz-disk-");
    static const TempFolder reference("quarvel-fuzz-disk-ref-");

    FuzzedDataProvider input(data, size);
    Write write;
    write.settings = input.ConsumeBool();
    const bool noNewFiles = input.ConsumeBool();
    const bool noReservation = input.ConsumeBool();
    const bool exists = input.ConsumeBool();
    write.key = input.ConsumeRandomLengthString(20);
    write.value = input.ConsumeRandomLengthString(64);
    std::optional<std::string> before = input.ConsumeRandomLengthString(160);
    if (!exists)
        before.reset();

    // The same write on a disk with room gives the complete file.
    const std::string name = write.settings ? "qrvl.ini" : "data.md5";
    const std::string expectedPath = reference.file(name);
    Reset(expectedPath, before);
    if (!Perform(write, expectedPath))
        return 0;
    const std::string complete = *ReadFile(expectedPath);

    const std::string path = folder.file(name);
    for (const auto& entry : fs::directory_iterator(folder.path()))
        fs::remove(entry.path()); // the other target's file of an earlier input
    bool written = false;
    for (std::int64_t room = 0; room <= static_cast<std::int64_t>(complete.size()) + 1; ++room) {
        Reset(path, before);
        OsFile::testFaults() = {room, noNewFiles, noReservation, nullptr};
        written = Perform(write, path);
        OsFile::testFaults() = {};
        const std::optional<std::string> after = ReadFile(path);
        if (written)
            Require(after == complete, "after a success the file is complete");
        else
            Require(after == before, "after a failure the file is as before");
        Require(EntryCount(folder.path()) == (after ? 1u : 0u), "nothing is left beside the file");
    }
    // With room enough, only a missing file in a folder that takes none fails.
    Require(written || (noNewFiles && !exists), "with room enough the write succeeds");
    return 0;
}
