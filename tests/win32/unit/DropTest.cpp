// Files dropped on the window: the first name, read whole however long.
#include "MainWindowFixture.h"
#include "ReferenceTexts.h"

#include "ShortenPath.h"
#include "TFlatEdit.h"
#include "TLabel.h"

#include <cstring>

namespace
{
// The shell's DROPFILES header (shlobj.h would clash with our Shell seam).
struct TDropFiles
{
    DWORD pFiles;
    POINT pt;
    BOOL fNC;
    BOOL fWide;
};

// A drop as the shell makes it: TDropFiles and the names, each ending in a
// zero, the list ending in a second zero. The window frees it.
HDROP MakeDrop(const std::vector<std::string>& names)
{
    std::size_t size = sizeof(TDropFiles) + 1;
    for (const std::string& n : names)
        size += n.size() + 1;
    HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* files = static_cast<TDropFiles*>(GlobalLock(global));
    files->pFiles = sizeof(TDropFiles);
    files->fWide = FALSE;
    char* at = reinterpret_cast<char*>(files) + sizeof(TDropFiles);
    for (const std::string& n : names) {
        std::memcpy(at, n.c_str(), n.size() + 1);
        at += n.size() + 1;
    }
    GlobalUnlock(global);
    return static_cast<HDROP>(global);
}
} // namespace

class DropTest : public MainWindowFixture
{
};

TEST_F(DropTest, TheFirstDroppedFileIsTaken)
{
    Tfrm_MAIN& main = Open();
    const std::string first = WriteFile("first.txt", "abc");
    const std::string second = WriteFile("second.txt", "other");
    SendMessageA(main.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({first, second})), 0);
    EXPECT_EQ(CurrentFile, first);
    EXPECT_EQ(main.txt_MD5->Text(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(main.lbl_FILE->Caption(), ShortenPath(first, 32));
    EXPECT_EQ(main.lbl_FILESIZE2->Caption(), "3 Byte");
}

TEST_F(DropTest, ANameLongerThanMaxPathIsReadWhole)
{
    Tfrm_MAIN& main = Open();
    std::string name = folder.file("");
    while (name.size() <= MAX_PATH + 40)
        name += "a-rather-long-folder-name\\";
    name += "file.bin";
    SendMessageA(main.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({name})), 0);
    EXPECT_EQ(CurrentFile, name);
    EXPECT_EQ(main.lbl_FILE->Caption(), ShortenPath(name, 32));
    // It does not exist: the box says so, and nothing is shown as its checksum.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, std::string(ReferenceMessage(refChecksumFailed, 0)));
    EXPECT_EQ(main.txt_MD5->Text(), "");
}
