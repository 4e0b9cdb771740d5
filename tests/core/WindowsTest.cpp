// Behaviour that only the Windows build can show: file sharing through
// CreateFileA, device names, file attributes, 64-bit sizes in a 32-bit
// process, names in the ANSI code page and the compiled resource script.
#ifdef _WIN32

#include "ChecksumFile.h"
#include "CodePage.h"
#include "Exception.h"
#include "FileSizeText.h"
#include "IniFile.h"
#include "LargeFileChecks.h"
#include "Md5.h"
#include "OsFile.h"
#include "ShortenPath.h"
#include "Stream.h"
#include "TempFolder.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "WinApi.h"
#include <winioctl.h>

namespace
{

const std::string InUseText = "The file is in use by another program";
const std::string SumLine = "900150983cd24fb0d6963f7d28e17f72  setup.exe";

// A handle of "another program": sharing is checked per handle, so one in
// this process counts the same.
class ForeignHandle final
{
public:
    ForeignHandle(const std::string& path, DWORD access, DWORD share)
        : m_handle(::CreateFileA(path.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
        , m_error(m_handle == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS)
    {
    }
    ~ForeignHandle()
    {
        if (IsOpen())
            ::CloseHandle(m_handle);
    }
    ForeignHandle(const ForeignHandle&) = delete;
    ForeignHandle& operator=(const ForeignHandle&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    DWORD Error() const { return m_error; }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
    DWORD m_error;
};

class WindowsFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(::GetFileAttributesA(m_folder.file("").c_str()), INVALID_FILE_ATTRIBUTES); }

    std::string Path(const std::string& name) const { return m_folder.file(name); }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = Path(name);
        EXPECT_TRUE(WriteAnsiFile(path, bytes)) << path;
        return path;
    }

    static void ExpectOpenError(const std::string& file, const std::string& reason, const std::function<void()>& action)
    {
        try {
            action();
            ADD_FAILURE() << "no EFOpenError for " << file;
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), "Cannot open file \"" + file + "\". " + reason);
        }
    }

    const TempFolder m_folder{"quarvel-win-"};
};

// Share mode 0: any other handle on the file, even one that only reads and
// shares everything, keeps the digest, the size and the checksum file away.
TEST_F(WindowsFileTest, FileOpenElsewhereIsNeitherReadNorWritten)
{
    struct Holder
    {
        const char* what;
        DWORD access;
        DWORD share;
    };
    const Holder holders[] = {
        {"a reader sharing everything", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
        {"a writer sharing nothing", GENERIC_READ | GENERIC_WRITE, 0},
    };
    const std::string oldSums = "d41d8cd98f00b204e9800998ecf8427e  empty\r\n";
    for (const Holder& holder : holders) {
        SCOPED_TRACE(holder.what);
        const std::string file = Write("setup.exe", "abc");
        const std::string sums = Write("setup.md5", oldSums);
        {
            const ForeignHandle heldFile(file, holder.access, holder.share);
            const ForeignHandle heldSums(sums, holder.access, holder.share);
            ASSERT_TRUE(heldFile.IsOpen() && heldSums.IsOpen());

            ExpectOpenError(file, InUseText, [&] { TFileStream stream(file); });
            ExpectOpenError(file, InUseText, [&] { MD5File(file); });
            EXPECT_EQ(FileSizeTextOf(file, " Bytes"), "-");
            EXPECT_FALSE(WriteToTextFile(sums, SumLine, true));
            EXPECT_FALSE(WriteToTextFile(sums, SumLine, false)); // must not empty it either
        }
        EXPECT_EQ(ReadAnsiFile(sums), oldSums);
        EXPECT_EQ(MD5File(file), MD5String("abc"));
        EXPECT_EQ(FileSizeTextOf(file, " Bytes"), "3 Bytes");
        EXPECT_TRUE(WriteToTextFile(sums, SumLine, true));
        EXPECT_EQ(ReadAnsiFile(sums), oldSums + SumLine + "\r\n");
    }
}

// While the library holds a file, no other program can open it at all.
TEST_F(WindowsFileTest, NoOtherHandleWhileTheLibraryHoldsTheFile)
{
    const std::string file = Write("data.bin", "content");
    const auto expectRefused = [&](const char* what) {
        SCOPED_TRACE(what);
        const ForeignHandle reader(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        EXPECT_FALSE(reader.IsOpen());
        EXPECT_EQ(reader.Error(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    };
    {
        TFileStream stream(file);
        char buffer[4];
        ASSERT_EQ(stream.Read(buffer, sizeof buffer), 4);
        expectRefused("a file stream");
    }
    for (const OsFile::Mode mode : {OsFile::Mode::ReadWriteExisting, OsFile::Mode::ReadWriteCreate}) {
        OsFile held = OsFile::open(file, mode);
        expectRefused(mode == OsFile::Mode::ReadWriteCreate ? "created" : "opened for writing");
    }
    const ForeignHandle afterwards(file, GENERIC_READ, 0);
    EXPECT_TRUE(afterwards.IsOpen());
}

// Device names open as handles, but they are no files: hashing one could
// block or never end, and writing a checksum line into one is no save.
TEST_F(WindowsFileTest, DeviceNamesAreRefused)
{
    const std::string devices[] = {"NUL", Path("NUL")};
    for (const std::string& device : devices) {
        SCOPED_TRACE(device);
        ExpectOpenError(device, "Not a regular file", [&] { MD5File(device); });
        EXPECT_EQ(FileSizeTextOf(device, " Byte"), "-");
        EXPECT_FALSE(WriteToTextFile(device, SumLine, true));
        EXPECT_FALSE(WriteToTextFile(device, SumLine, false));
    }
}

// Replacing a checksum file empties it in place: a hidden file stays hidden
// (CREATE_ALWAYS would refuse it).
TEST_F(WindowsFileTest, HiddenChecksumFileIsReplacedAndStaysHidden)
{
    const std::string hidden = Write("hidden.md5", "old line\r\n");
    ASSERT_TRUE(::SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN));
    if (!(::GetFileAttributesA(hidden.c_str()) & FILE_ATTRIBUTE_HIDDEN))
        GTEST_SKIP() << "this file system keeps no hidden attribute";
    EXPECT_TRUE(WriteToTextFile(hidden, SumLine, false));
    EXPECT_EQ(ReadAnsiFile(hidden), SumLine + "\r\n");
    EXPECT_TRUE(::GetFileAttributesA(hidden.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// The settings file is replaced by a new one: its attributes go over to it.
TEST_F(WindowsFileTest, HiddenSettingsFileStaysHidden)
{
    const std::string ini = Write("qrvl.ini", "[Settings]\r\nTop=1\r\n");
    ASSERT_TRUE(::SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_HIDDEN));
    if (!(::GetFileAttributesA(ini.c_str()) & FILE_ATTRIBUTE_HIDDEN))
        GTEST_SKIP() << "this file system keeps no hidden attribute";
    TIniFile(ini).WriteInteger("Settings", "Top", 2);
    EXPECT_EQ(ReadAnsiFile(ini), "[Settings]\r\nTop=2\r\n");
    EXPECT_TRUE(::GetFileAttributesA(ini.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// A settings file another program holds can be neither renamed over nor
// written in place: the write is refused whole and leaves no new file.
TEST_F(WindowsFileTest, SettingsFileHeldElsewhereIsRefusedWhole)
{
    const std::string before = "[Settings]\r\nTop=1\r\n";
    const std::string ini = Write("qrvl.ini", before);
    {
        const ForeignHandle holder(ini, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_TRUE(holder.IsOpen());
        EXPECT_THROW(TIniFile(ini).WriteInteger("Settings", "Top", 2), EIniFileException);
    }
    EXPECT_EQ(ReadAnsiFile(ini), before);
    WIN32_FIND_DATAA found;
    const HANDLE search = ::FindFirstFileA(Path("*.tmp-*").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "left behind: " << found.cFileName;
    if (search != INVALID_HANDLE_VALUE)
        ::FindClose(search);
    TIniFile(ini).WriteInteger("Settings", "Top", 2);
    EXPECT_EQ(ReadAnsiFile(ini), "[Settings]\r\nTop=2\r\n");
}

// A 32-bit process still sees sizes and positions beyond 4 GiB.
TEST_F(WindowsFileTest, SizesBeyond32Bits)
{
    const std::int64_t size = (std::int64_t(1) << 32) + 4097;
    const std::string file = Path("sparse.bin");
    {
        const HANDLE handle =
            ::CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(handle, INVALID_HANDLE_VALUE);
        DWORD ignored = 0;
        ::DeviceIoControl(handle, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr);
        LARGE_INTEGER end;
        end.QuadPart = size;
        const bool grown = ::SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(handle);
        ::CloseHandle(handle);
        if (!grown)
            GTEST_SKIP() << "the file system refuses a file over 4 GiB";
    }
    EXPECT_EQ(FileSizeTextOf(file, " Bytes"), "4194308 KB");
    ExpectWholeLargeFile(file, size);
    // Appending lands at the real end, not at the end modulo 4 GiB; the last
    // byte there (a zero) is no line end, so one comes first.
    ASSERT_TRUE(WriteToTextFile(file, SumLine, true));
    TFileStream stream(file);
    const std::string added = "\r\n" + SumLine + "\r\n";
    const auto grown = static_cast<std::int64_t>(added.size());
    ASSERT_EQ(stream.Size(), size + grown);
    stream.Seek(size);
    std::string tail(added.size(), '\0');
    EXPECT_EQ(stream.Read(tail.data(), grown), grown);
    EXPECT_EQ(tail, added);
}

// The library's strings are in the ANSI code page here: a German file name
// written in code page 1252 must reach the same file everywhere.
TEST_F(WindowsFileTest, NamesInTheAnsiCodePage)
{
    if (::GetACP() != 1252)
        GTEST_SKIP() << "the ANSI code page is " << ::GetACP() << ", not 1252";
    const std::string folder = Path("Pr\xFC"
                                    "fer");
    ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr));
    const std::string file = folder
        + "\\Gr\xF6\xDF"
          "e.exe";
    ASSERT_TRUE(WriteAnsiFile(file, "abc"));
    EXPECT_EQ(MD5File(file), MD5String("abc"));
    EXPECT_EQ(FileSizeTextOf(file, " Byte"), "3 Byte");

    const std::string sums = ChecksumFileName(file);
    EXPECT_EQ(sums,
              folder
                  + "\\Gr\xF6\xDF"
                    "e.md5");
    const std::string line = ChecksumFileLine("900150983cd24fb0d6963f7d28e17f72", file);
    EXPECT_EQ(line,
              "900150983cd24fb0d6963f7d28e17f72  Gr\xF6\xDF"
              "e.exe");
    EXPECT_TRUE(WriteToTextFile(sums, line, true));
    EXPECT_TRUE(WriteToTextFile(sums, line, true));
    EXPECT_EQ(ReadAnsiFile(sums), line + "\r\n" + line + "\r\n");

    const std::string iniPath = folder + "\\qrvl.ini";
    {
        TIniFile ini(iniPath);
        EXPECT_EQ(ini.ReadInteger("Settings", "Top", 247), 247);
        ini.WriteInteger("Settings", "Top", -500);
        EXPECT_EQ(ini.ReadInteger("Settings", "Top", 247), -500);
    }
    EXPECT_EQ(ReadAnsiFile(iniPath), "[Settings]\r\nTop=-500\r\n");
}

// Characters of the ANSI code page are one byte each, also those that would
// be UTF-8 continuation bytes (0x80 to 0xBF: "\xB0" is the degree sign).
TEST(WindowsAnsiText, EveryByteIsOneCharacter)
{
    const CodePage westernEuropean(1252);
    EXPECT_EQ(ChecksumFileName("C:\\Daten\\Messung 20\xB0"), "C:\\Daten\\Messung.md5");
    EXPECT_EQ(ChecksumFileName("C:\\Daten\\\xA7\xB2\xB3\xB9x"), "C:\\Daten\\\xA7.md5");
    // 29 characters: over the limit, so the folder goes.
    EXPECT_EQ(ShortenPath("C:\\Daten\\\xA7\xA7\xA7\xA7\xA7\xA7\xA7\xA7\\Bericht.txt", 24),
              "C:\\Daten\\...\\Bericht.txt");
    EXPECT_EQ(ShortenPath("C:\\\xB0\xB0\xB0\\a.txt", 11), "a.txt");
}

// ---------------------------------------------------------------------------
// The resource script, compiled with windres and linked into this program.

std::string ModuleFileName()
{
    char name[MAX_PATH + 1] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, name, sizeof name);
    return std::string(name, length);
}

TEST(WindowsResources, VersionBlockMatchesTheProjectVersion)
{
    const std::string module = ModuleFileName();
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(module.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version block in " << module;
    std::vector<char> block(size);
    ASSERT_TRUE(::GetFileVersionInfoA(module.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedLength = 0;
    ASSERT_TRUE(::VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedLength));
    ASSERT_GE(fixedLength, sizeof(VS_FIXEDFILEINFO));
    const DWORD high = MAKELONG(QUARVEL_VERSION_MINOR, QUARVEL_VERSION_MAJOR);
    const DWORD low = MAKELONG(QUARVEL_VERSION_TWEAK, QUARVEL_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);

    const auto text = [&](const std::string& name) -> std::string {
        char* value = nullptr;
        UINT length = 0;
        const std::string query = "\\StringFileInfo\\040704E4\\" + name;
        if (!::VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
            return "<missing " + name + ">";
        return std::string(value, std::strlen(value));
    };
    const std::string version = std::to_string(QUARVEL_VERSION_MAJOR) + "." + std::to_string(QUARVEL_VERSION_MINOR)
        + "." + std::to_string(QUARVEL_VERSION_PATCH) + "." + std::to_string(QUARVEL_VERSION_TWEAK);
    EXPECT_EQ(text("FileVersion"), version);
    EXPECT_EQ(text("ProductName"), "Quarvel");
    // Code page 1252 survives the compilation.
    EXPECT_EQ(text("FileDescription"),
              "Erstellt und verifiziert MD5-Pr\xFC"
              "fsummen.");
}

// MAINICON is an icon group whose every image is in the program.
TEST(WindowsResources, MainIconWithAllItsImages)
{
    const HMODULE self = ::GetModuleHandleA(nullptr);
    const HRSRC group = ::FindResourceA(self, "MAINICON", MAKEINTRESOURCEA(14)); // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    const auto* bytes = static_cast<const unsigned char*>(::LockResource(::LoadResource(self, group)));
    const DWORD size = ::SizeofResource(self, group);
    ASSERT_NE(bytes, nullptr);
    ASSERT_GE(size, 6u);

    // Icon directory: reserved, type 1, count; then 14-byte entries whose
    // last two bytes are the image's resource id.
    const auto word = [&](DWORD at) { return static_cast<unsigned>(bytes[at] | (bytes[at + 1] << 8)); };
    EXPECT_EQ(word(2), 1u);
    const unsigned count = word(4);
    ASSERT_GT(count, 0u);
    ASSERT_GE(size, 6 + 14 * count);
    for (unsigned i = 0; i < count; ++i) {
        const DWORD entry = 6 + 14 * i;
        const unsigned id = word(entry + 12);
        SCOPED_TRACE("image " + std::to_string(id));
        const HRSRC image = ::FindResourceA(self, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(3)); // RT_ICON
        ASSERT_NE(image, nullptr);
        const DWORD declared = bytes[entry + 8] | (bytes[entry + 9] << 8) | (bytes[entry + 10] << 16)
            | (static_cast<DWORD>(bytes[entry + 11]) << 24);
        EXPECT_EQ(::SizeofResource(self, image), declared);
    }
}

} // namespace

#endif // _WIN32
