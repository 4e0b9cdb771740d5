#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#ifdef _WIN32
#include "WinApi.h"
#endif

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes.
class TempFolder final
{
public:
    explicit TempFolder(const std::string& prefix)
    {
        std::random_device seed;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            const std::filesystem::path candidate = base / (prefix + std::to_string(seed()));
            if (std::filesystem::create_directory(candidate))
                m_path = candidate;
        }
        if (m_path.empty())
            throw std::runtime_error("no new folder under " + base.string());
        // Others may look in: some tests reach their files as another user.
        using std::filesystem::perms;
        std::filesystem::permissions(
            m_path, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
        m_text = NativeText(m_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // The name is taken byte for byte, so names in the 8-bit code page stay
    // as the test wrote them.
    std::string file(const std::string& name) const
    {
        return m_text + static_cast<char>(std::filesystem::path::preferred_separator) + name;
    }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string target = file(name);
        std::ofstream(target, std::ios::binary) << bytes;
        return target;
    }

private:
    // The library takes 8-bit paths; on Windows those are in the ANSI code
    // page, which path::string() does not give with mingw (it gives UTF-8).
    static std::string NativeText(const std::filesystem::path& path)
    {
#ifdef _WIN32
        const std::wstring wide = path.wstring();
        const int size =
            ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<std::size_t>(size), '\0');
        ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr,
                              nullptr);
        return text;
#else
        return path.string();
#endif
    }

    std::filesystem::path m_path;
    std::string m_text;
};

#ifdef _WIN32
// Every byte of a file named in the ANSI code page; a file that cannot be
// opened reads as a text naming it, so a comparison with it fails visibly.
inline std::string ReadAnsiFile(const std::string& path)
{
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<cannot open " + path + ">";
    std::string bytes;
    char buffer[4096];
    DWORD n = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0)
        bytes.append(buffer, n);
    ::CloseHandle(file);
    return bytes;
}

// Writes a file named in the ANSI code page, replacing any of that name;
// false when it cannot be written whole.
inline bool WriteAnsiFile(const std::string& path, const std::string& bytes)
{
    const HANDLE file =
        ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok =
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    return ::CloseHandle(file) && ok;
}
#endif
