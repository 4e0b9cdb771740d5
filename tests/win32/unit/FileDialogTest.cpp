// The open dialog's start folder: the folder of the current file while it
// fits the dialog's MAX_PATH, none when it is longer (a longer one crashed
// the dialog inside comdlg32).
#include "MainWindowFixture.h"

#include <string>

namespace
{
struct TStartCase
{
    const char* name;
    std::size_t folderLength; // with its trailing backslash
    bool given;
};

// A folder of exactly length characters, ending in a backslash.
std::string FolderOfLength(std::size_t length)
{
    std::string folder = "C:\\";
    while (folder.size() + 1 < length)
        folder += folder.size() % 50 == 0 ? '\\' : 'd';
    return folder + '\\';
}

class StartFolderTest : public MainWindowFixture, public ::testing::WithParamInterface<TStartCase>
{
};

// Ends the dialog once it shows: a thread timer runs inside its modal loop.
const char* const DialogTitle = "Quarvel start folder test";
bool dialogSeen = false;
void CALLBACK CancelDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = FindWindowA("#32770", DialogTitle);
    if (!dialog)
        return;
    dialogSeen = true;
    KillTimer(nullptr, timer);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}
} // namespace

TEST_P(StartFolderTest, DialogGetsTheFolderOnlyWhenItFits)
{
    const TStartCase& c = GetParam();
    Tfrm_MAIN& main = Open();
    const std::string folder = FolderOfLength(c.folderLength);
    ASSERT_EQ(folder.size(), c.folderLength);
    // As after a drop of a file in that folder.
    CurrentFile = folder + "file.bin";
    FileDialog::SetNextFileName(std::nullopt);
    main.cmd_OPENClick();
    EXPECT_EQ(FileDialog::LastCall().initialDir, c.given ? folder : std::string());
    EXPECT_EQ(CurrentFile, folder + "file.bin");
}

INSTANTIATE_TEST_SUITE_P(Lengths, StartFolderTest,
                         ::testing::Values(TStartCase{"short", 20, true}, TStartCase{"fits_with_its_zero", 259, true},
                                           TStartCase{"one_over", 260, false},
                                           TStartCase{"after_a_drop_of_333", 333 - 8, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileDialogTest, RealDialogOpensAndCancelsWithALongStartFolder)
{
    dialogSeen = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, CancelDialog);
    ASSERT_NE(timer, 0u);
    const auto chosen = FileDialog::GetOpenFileName(nullptr, "All files|*.*", DialogTitle, FolderOfLength(333));
    KillTimer(nullptr, timer);
    EXPECT_TRUE(dialogSeen);
    EXPECT_FALSE(chosen.has_value());
    EXPECT_EQ(FileDialog::LastCall().initialDir, "");
}
