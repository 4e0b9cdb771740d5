#pragma once

#include "InfoWindow.h"
#include "TForm.h"
#include "TPressTracker.h"

class TImage;
class TLabel;
class TShape;

// The info window: title, version, a donation request and three links.
// Frameless and modal; a click on its free area or on the title closes it,
// and so does Escape. Its handlers are the core's (TInfoWindow, InfoWindow.cpp).
class Tfrm_INFO final : public TForm, private IInfoView, public TInfoWindow
{
public:
    static constexpr const char* WindowClassName = "Tfrm_INFO";

    explicit Tfrm_INFO(HWND owner);
    ~Tfrm_INFO() override;

    // Shows the window centred over its owner and returns when it is closed.
    int ShowModal();
    void Close();
    bool Showing() const { return m_showing; }

    // Controls, named as in the form description.
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape4 = nullptr;
    TImage* img_HP = nullptr;
    TLabel* lbl_TITEL = nullptr;
    TShape* Shape5 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TImage* Image2 = nullptr;
    TImage* img_MAIL = nullptr;
    TLabel* Label1 = nullptr;
    TImage* img_DONATE = nullptr;
    TLabel* lbl_DONATE = nullptr;

    bool KeyPreview(UINT vk) override;

    // Called once the window shows, inside ShowModal (tests drive it from here).
    static void SetShownHook(void (*hook)(Tfrm_INFO&));

private:
    // IInfoView
    void CloseWindow() override;
    bool OpenAddress(const std::string& address, const std::function<void()>& onLaterFailure) override;
    void ShowInfoMessage(const TMessage& message) override;

    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint(HWND hwnd);
    void OnLButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keyFlags);
    void OnLButtonUp(HWND hwnd, int x, int y, UINT keyFlags);
    void OnClose(HWND hwnd);
    void OnDestroy(HWND hwnd);
    void CentreOverOwner();
    // Dispatches messages until the window is closed or the program ends.
    void RunModalLoop();

    HWND m_owner;
    bool m_showing = false;
    TPressTracker m_press;
};
