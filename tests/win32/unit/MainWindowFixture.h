#pragma once

#include "FileDialog.h"
#include "MessageBox.h"
#include "Shell.h"
#include "TApplication.h"
#include "TempFolder.h"
#include "frmMain.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

// The main window, created hidden in a folder of its own (its AppDir, where
// qrvl.ini lives), with every message box recorded instead of shown.
class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitMainUnitGlobals();
        app = std::make_unique<TApplication>(GetModuleHandleA(nullptr));
        app->SetTitle("Quarvel");
        AppDir = folder.file("");
        CurrentFile = AppDir;
        MessageBox::SetHook([this](const MessageBox::TShown& shown) { boxes.push_back(shown); });
    }

    void TearDown() override
    {
        form.reset();
        // The main window ends the loop as it goes: the next test starts without that.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) { }
        MessageBox::SetHook({});
        Shell::SetHook({});
        app.reset();
    }

    // Builds the window; with create, FormCreate runs as at start-up.
    Tfrm_MAIN& Open(bool create = true)
    {
        form = std::make_unique<Tfrm_MAIN>();
        if (create)
            form->FormCreate();
        app->SetMainWindow(form->Handle());
        return *form;
    }

    std::string WriteFile(const std::string& name, const std::string& content)
    {
        const std::string path = folder.file(name);
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder{"quarvel-win32-"};
    std::unique_ptr<TApplication> app;
    std::unique_ptr<Tfrm_MAIN> form;
    std::vector<MessageBox::TShown> boxes;
};

// The window class of a control's window.
inline std::string ClassNameOf(HWND hwnd)
{
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof(name));
    return name;
}

// A control's window text.
inline std::string TextOf(HWND hwnd)
{
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
    GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
    return text.data();
}

// The box of a control's window in the form's client area.
inline RECT RectInForm(HWND form, HWND control)
{
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The lamp seen: the highest of the three status images among its siblings.
inline std::string FrontLamp(const Tfrm_MAIN& form)
{
    HWND parent = GetParent(form.FindControl("img_STAT0")->Handle());
    for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        const TControl* control = TControl::FromHandle(h);
        if (control && control->Name().rfind("img_STAT", 0) == 0)
            return control->Name();
    }
    return {};
}
