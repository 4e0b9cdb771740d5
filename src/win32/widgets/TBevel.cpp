/*
 * Draws an etched vertical line: a one-pixel shadow column at x 0 and a highlight column at x 1,
 * each as tall as the client area.
 */
#include "TBevel.h"

#include "WidgetColors.h"

TBevel::TBevel(std::string name)
    : TGraphicControl(std::move(name))
{
    RegisterClass("TBevel");
}

void TBevel::PaintSelf(HDC dc)
{
    RECT r{};
    GetClientRect(m_hwnd, &r);
    FillSolid(dc, 0, 0, 1, r.bottom, WidgetColors::clBtnShadow);
    FillSolid(dc, 1, 0, 1, r.bottom, WidgetColors::clBtnHighlight);
}
