/*
 * Wraps one common-controls tooltip window per owner and registers each control as a tool
 * identified by its window handle and subclassed, so the tip sees the pointer itself. Create must
 * run before Set or Text, which otherwise do nothing. m_tools records which controls were already
 * added.
 */
#include "TToolTips.h"

#include <vector>

namespace
{
TOOLINFOA Tool(HWND owner, HWND control, const std::string* text)
{
    TOOLINFOA ti{};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = owner;
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    ti.lpszText = text ? const_cast<char*>(text->c_str()) : nullptr;
    return ti;
}
} // namespace

TToolTips::~TToolTips()
{
    if (m_tip && IsWindow(m_tip))
        DestroyWindow(m_tip);
}

void TToolTips::Create(HWND owner)
{
    m_owner = owner;
    m_tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
}

void TToolTips::Set(HWND control, const std::string& text)
{
    if (!m_tip)
        return;
    TOOLINFOA ti = Tool(m_owner, control, &text);
    // insert reports true only the first time, which chooses between adding the tool and updating
    // its text.
    const bool added = m_tools.insert(control).second;
    SendMessageA(m_tip, added ? TTM_ADDTOOLA : TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
}

std::string TToolTips::Text(HWND control) const
{
    if (!m_tip || !m_tools.count(control))
        return {};
    // The buffer is zero-filled, so the result is empty if the message writes nothing.
    std::vector<char> buffer(1024, '\0');
    TOOLINFOA ti = Tool(m_owner, control, nullptr);
    ti.lpszText = buffer.data();
    SendMessageA(m_tip, TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
    return buffer.data();
}
