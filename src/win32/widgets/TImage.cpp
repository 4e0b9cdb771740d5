/*
 * Shows one picture, painted by PaintSelf; each setter stores its state and repaints. The picture
 * and auto size setters also resize the control to the picture's size, but only while auto size is
 * on and the window exists.
 */
#include "TImage.h"

#include "TPicture.h"

#include <algorithm>

TImage::TImage(std::string name)
    : TGraphicControl(std::move(name))
{
    RegisterClass("TImage");
}

void TImage::SetPicture(const TPicture* picture)
{
    m_picture = picture;
    AdjustBounds();
    Invalidate();
}

void TImage::SetTransparent(bool on)
{
    m_transparent = on;
    Invalidate();
}

void TImage::SetStretchProportional(bool on)
{
    m_stretchProportional = on;
    Invalidate();
}

void TImage::SetAutoSize(bool on)
{
    m_autoSize = on;
    AdjustBounds();
}

void TImage::AdjustBounds()
{
    // Without a window nothing is resized here; a later SetPicture or SetAutoSize does it.
    if (!m_autoSize || !m_picture || !m_hwnd)
        return;
    const RECT r = BoundsRect();
    SetBounds(r.left, r.top, m_picture->Width(), m_picture->Height());
}

void TImage::PaintSelf(HDC dc)
{
    if (!m_picture)
        return;
    int width = m_picture->Width();
    int height = m_picture->Height();
    if (m_stretchProportional) {
        RECT r{};
        GetClientRect(m_hwnd, &r);
        // Scaled to fit, proportions kept, from the top-left corner.
        if (r.right * height <= r.bottom * width) {
            height = std::max(1, static_cast<int>(height * r.right / width));
            width = static_cast<int>(r.right);
        } else {
            width = std::max(1, static_cast<int>(width * r.bottom / height));
            height = static_cast<int>(r.bottom);
        }
    }
    m_picture->Draw(dc, 0, 0, width, height, m_transparent);
}
