#pragma once

#include "THoverTracker.h"
#include "TControl.h"
#include "TPressTracker.h"
#include "WidgetColors.h"

// The flat check box: a framed 13 x 13 box with a black tick, the caption to
// its right; lighter under the pointer, darker while pressed. Space toggles it.
class TFlatCheckBox final : public TControl
{
public:
    explicit TFlatCheckBox(std::string name);

    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

protected:
    const char* ClassName() const override { return "TFlatCheckBox"; }
    DWORD Style() const override { return WS_TABSTOP; }

private:
    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMoveMsg(HWND hwnd, int x, int y, UINT keyFlags);
    void OnLButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keyFlags);
    void OnLButtonUp(HWND hwnd, int x, int y, UINT keyFlags);
    void OnKeyUp(HWND hwnd, UINT vk, BOOL down, int repeat, UINT flags);
    void OnFocus(HWND hwnd, HWND other);
    UINT OnGetDlgCode(HWND hwnd, LPMSG msg);
    void Toggle();
    void PaintWindow(HDC dc, const RECT& client) override;

    bool m_checked = false;
    TPressTracker m_press;
    THoverTracker m_hover;
    TFlatCheckBoxColors m_colors;
};
