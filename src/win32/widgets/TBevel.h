#pragma once

#include "TGraphicControl.h"

// A lowered, etched vertical line: a grey column and a white one.
class TBevel final : public TGraphicControl
{
public:
    explicit TBevel(std::string name);
    void PaintSelf(HDC dc) override;

protected:
    const char* ClassName() const override { return "TBevel"; }
};
