#pragma once

#include "Win32.h"

#include <set>
#include <string>

// The hints of one window: a common-controls tool tip per control that shows one.
class TToolTips final
{
public:
    TToolTips() = default;
    ~TToolTips();
    TToolTips(const TToolTips&) = delete;
    TToolTips& operator=(const TToolTips&) = delete;

    void Create(HWND owner);
    HWND Handle() const { return m_tip; }

    // The hint shows while the pointer rests on control; a second call replaces the text.
    void Set(HWND control, const std::string& text);
    // The text the tool tip holds for control (empty when it has none).
    std::string Text(HWND control) const;

private:
    HWND m_owner = nullptr;
    HWND m_tip = nullptr;
    std::set<HWND> m_tools;
};
