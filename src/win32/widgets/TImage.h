#pragma once

#include "TGraphicControl.h"

class TPicture;

// A picture on its parent's surface: drawn at its natural size from the
// top-left corner and clipped, or scaled down keeping its proportions.
class TImage final : public TGraphicControl
{
public:
    explicit TImage(std::string name);

    void SetPicture(const TPicture* picture);
    const TPicture* Picture() const { return m_picture; }
    void SetTransparent(bool on);
    void SetStretchProportional(bool on);
    // Makes the control the picture's size.
    void SetAutoSize(bool on);

    void PaintSelf(HDC dc) override;

protected:
    const char* ClassName() const override { return "TImage"; }

private:
    void AdjustBounds();

    const TPicture* m_picture = nullptr;
    bool m_transparent = false;
    bool m_stretchProportional = false;
    bool m_autoSize = false;
};
