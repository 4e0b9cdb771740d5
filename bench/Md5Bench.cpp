// MD5 speed against OpenSSL (in memory) and GNU md5sum (a file).
//
// QUARVEL_BENCH_FILE names the file for the file benchmarks; without it a
// 1 GiB file is made in the temporary folder and removed at exit.

#include "Md5.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

// 256 << 20 is 268435456 bytes, the in-memory input, and FileSize (1 << 30) is exactly four such
// buffers, so the writer below needs no partial last write.
constexpr std::size_t BufferSize = std::size_t(256) << 20;
constexpr std::uintmax_t FileSize = std::uintmax_t(1) << 30;

// The function-local static is filled once, on the first call, and then shared by both in-memory
// benchmarks and the file writer, so every benchmark hashes the same bytes.
const std::vector<std::uint8_t>& TestBuffer()
{
    static const std::vector<std::uint8_t> buffer = [] {
        std::vector<std::uint8_t> bytes(BufferSize);
        std::uint64_t x = 0x9e3779b97f4a7c15u; // xorshift: cheap, not compressible
        // Each step writes the eight bytes of x, lowest first; BufferSize is a multiple of 8, so i
        // + k never passes the end.
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            for (int k = 0; k < 8; ++k)
                bytes[i + k] = std::uint8_t(x >> (8 * k));
        }
        return bytes;
    }();
    return buffer;
}

// The file of the file benchmarks; one made here is removed again at exit.
class BenchFile
{
public:
    // A non-empty QUARVEL_BENCH_FILE is used as it stands and never removed; otherwise the process
    // id in the name keeps parallel runs from sharing one file.
    BenchFile()
    {
        if (const char* given = std::getenv("QUARVEL_BENCH_FILE"); given && *given) {
            m_path = given;
            return;
        }
        m_path = (std::filesystem::temp_directory_path() / ("quarvel-bench-" + std::to_string(::getpid()) + ".bin"))
                     .string();
        m_owned = true;
        std::ofstream out(m_path, std::ios::binary);
        const auto& buffer = TestBuffer();
        // written takes the values 0, 256 MiB, 512 MiB and 768 MiB, so the buffer is written four
        // times, making 1 GiB.
        for (std::uintmax_t written = 0; written < FileSize; written += buffer.size())
            out.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        // The stream's failure state stays set once set, so one check after all the writes catches
        // a failure in any of them.
        if (!out)
            throw std::runtime_error("cannot write " + m_path);
    }
    ~BenchFile()
    {
        // The error_code overload keeps the destructor from throwing when the file is already
        // gone.
        if (m_owned) {
            std::error_code ignored;
            std::filesystem::remove(m_path, ignored);
        }
    }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    bool m_owned = false;
};

// Made on the first file benchmark, not at start-up, and destroyed at exit; a write failure throws
// out of that benchmark.
const BenchFile& File()
{
    static const BenchFile file;
    return file;
}

// The size is taken from the file itself, because a given file need not be 1 GiB; if it cannot be
// read, no byte rate is reported.
void SetFileBytes(benchmark::State& state)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(File().path(), error);
    if (!error)
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_MD5Buffer_256MiB(benchmark::State& state)
{
    const auto& buffer = TestBuffer();
    for (auto _ : state) {
        // 268435456 fits in int32_t, so the cast keeps the full length.
        TMD5Digest digest = MD5Buffer(buffer.data(), static_cast<std::int32_t>(buffer.size()));
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

void BM_OpenSSL_MD5_256MiB(benchmark::State& state)
{
    const auto& buffer = TestBuffer();
    for (auto _ : state) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        // A failed one-shot digest marks the benchmark as skipped and leaves the loop.
        if (!EVP_Digest(buffer.data(), buffer.size(), digest, &length, EVP_md5(), nullptr)) {
            state.SkipWithError("OpenSSL refuses MD5");
            return;
        }
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

void BM_MD5File_1GiB(benchmark::State& state)
{
    const std::string& path = File().path();
    for (auto _ : state) {
        TMD5Digest digest = MD5File(path);
        benchmark::DoNotOptimize(digest);
    }
    SetFileBytes(state);
}

// The whole md5sum process, start-up included, as a user would run it.
void BM_md5sum_1GiB(benchmark::State& state)
{
    const std::string& path = File().path();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout goes to /dev/null so its digest lines stay out of the report; the actions
    // are set up once and reused by every spawn.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        // argv must be writable char pointers, so the name and path are copied into local storage
        // on each iteration.
        char program[] = "md5sum";
        std::string file = path;
        char* argv[] = {program, file.data(), nullptr};
        pid_t child = -1;
        int status = 0;
        // Any of these counts as a failure: the spawn fails, the wait returns another pid, the
        // child ends by a signal, or it exits non-zero.
        if (posix_spawnp(&child, program, &actions, nullptr, argv, environ) != 0
            || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("md5sum failed");
            break;
        }
    }
    // Reached both after a normal end and after the break above.
    posix_spawn_file_actions_destroy(&actions);
    SetFileBytes(state);
}

BENCHMARK(BM_MD5Buffer_256MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSSL_MD5_256MiB)->Unit(benchmark::kMillisecond);
// Real time, because time spent waiting on the disk, or in the md5sum child, does not show in this
// process's CPU time.
BENCHMARK(BM_MD5File_1GiB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_md5sum_1GiB)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
