#pragma once

#include "TControl.h"
#include "WidgetColors.h"

// The flat edit field: a system EDIT control inside a one-pixel frame,
// white whether focused or not. Clipboard through the edit control's own
// WM_COPY and WM_PASTE.
class TFlatEdit final : public TControl
{
public:
    explicit TFlatEdit(std::string name);
    ~TFlatEdit() override;

    HWND EditHandle() const { return m_edit; }
    std::string Text() const;
    void SetText(const std::string& text);
    void Clear();
    void SelectAll();
    void CopyToClipboard();
    void PasteFromClipboard();
    void SetMaxLength(int length);
    void SetReadOnly(bool on);
    void SetColorFlat(COLORREF color);

protected:
    const char* ClassName() const override { return "TFlatEdit"; }
    DWORD ExStyle() const override { return WS_EX_CONTROLPARENT; }
    void Created() override;

private:
    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void PaintWindow(HDC dc, const RECT& client) override;
    void OnCommand(HWND hwnd, int id, HWND control, UINT code);
    HBRUSH OnCtlColor(HWND hwnd, HDC dc, HWND child, int type);
    void OnSetFocus(HWND hwnd, HWND oldFocus);

    HWND m_edit = nullptr;
    TFlatEditColors m_colors;
    HBRUSH m_brush = nullptr; // owned; the colour of the field
};
