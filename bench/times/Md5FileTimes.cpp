// MD5File on one file, timed with the steady clock: the same source for the
// Linux build and the 32-bit Windows build, so bench/run-windows.sh can set
// the two side by side on the same file. Prints one line per run, in ms.
//   md5file_times <file> <runs>
#include "Md5.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: md5file_times <file> <runs>\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[2]);
    try {
        for (int run = 0; run < runs; ++run) {
            const auto start = std::chrono::steady_clock::now();
            const TMD5Digest digest = MD5File(argv[1]);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            std::printf("MD5File %.1f %s\n", took.count(), MD5DigestToStr(digest).c_str());
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "md5file_times: %s\n", e.what());
        return 1;
    }
    return 0;
}
