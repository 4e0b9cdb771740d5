// GetMD5 in the real Win32 window (created hidden) against MD5File alone,
// in turns, on the same file: the window's part should cost the 20 ms pump
// and nothing more. Prints one line per measurement, in ms.
//   getmd5_times <file> <runs>
#include "Md5.h"
#include "MessageBox.h"
#include "TApplication.h"
#include "TFlatEdit.h"
#include "frmMain.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
template <typename Action>
double MillisecondsOf(Action action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: getmd5_times <file> <runs>\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[2]);
    InitMainUnitGlobals();
    TApplication app(GetModuleHandleA(nullptr));
    app.SetTitle("Quarvel");
    // A failure would show a box; here it only ends the run.
    bool failed = false;
    MessageBox::SetHook([&failed](const MessageBox::TShown&) { failed = true; });
    auto form = std::make_unique<Tfrm_MAIN>();
    app.SetMainWindow(form->Handle());
    CurrentFile = argv[1];
    for (int run = 0; run < runs && !failed; ++run) {
        const double window = MillisecondsOf([&] { form->GetMD5(); });
        const std::string shown = form->txt_MD5->Text();
        TMD5Digest digest{};
        const double alone = MillisecondsOf([&] { digest = MD5File(argv[1]); });
        std::printf("GetMD5 %.1f %s\nMD5File %.1f %s\n", window, shown.c_str(), alone, MD5DigestToStr(digest).c_str());
        std::fflush(stdout);
    }
    MessageBox::SetHook({});
    if (failed)
        std::fputs("getmd5_times: the checksum could not be created\n", stderr);
    return failed ? 1 : 0;
}
