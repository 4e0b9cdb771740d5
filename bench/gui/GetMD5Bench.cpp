// GetMD5 in the real window against MD5File alone, on the same file in the
// page cache: the window's part should cost the 20 ms pump and nothing more.
#include "Md5.h"
#include "MessageBox.h"
#include "TApplication.h"
#include "TFlatEdit.h"
#include "NativeText.h"
#include "frmMain.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace
{
// Empty when the variable is unset; main refuses to run in that case.
std::string BenchFile()
{
    const char* file = std::getenv("QUARVEL_BENCH_FILE");
    return file ? file : "";
}

void BM_MD5File(benchmark::State& state)
{
    const std::string file = BenchFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(MD5File(file));
    state.SetBytesProcessed(state.iterations() * QFile(QString::fromStdString(file)).size());
}

void BM_GetMD5(benchmark::State& state)
{
    // The temporary folder becomes AppDir, with a trailing separator, before the form is made, and
    // is removed when this function returns.
    QTemporaryDir dir;
    AppDir = ToNative(dir.path() + QDir::separator());
    auto form = std::make_unique<Tfrm_MAIN>();
    form->FormCreate();
    CurrentFile = BenchFile();
    for (auto _ : state) {
        form->GetMD5();
        // A checksum text of any other length marks the benchmark as failed, but the loop still
        // runs to its end.
        if (form->txt_MD5->text().size() != 32)
            state.SkipWithError("no checksum");
    }
    state.SetBytesProcessed(state.iterations() * QFile(FromNative(CurrentFile)).size());
}
} // namespace

BENCHMARK(BM_MD5File)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GetMD5)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Set before TApplication is constructed, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    MessageBox::setRecording(true);
    // Checked before the benchmark library parses its arguments, so a missing file ends the run
    // with exit code 1.
    if (BenchFile().empty()) {
        std::fprintf(stderr, "Set QUARVEL_BENCH_FILE to a large file.\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
