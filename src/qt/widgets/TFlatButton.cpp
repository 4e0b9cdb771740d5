/*
 * Paints a flat button through the pixel grid: the frame and face colour follow the pressed and
 * hovered state from TFlatHoverButton, and FlatButtonPlacement places the glyph and caption.
 * setGlyph keys out the glyph once and keeps a greyed copy, so painting only picks which image to
 * draw. Each setter stores its value and repaints.
 */
#include "TFlatButton.h"

#include "FormBuilder.h"
#include "TImage.h"
#include "TPixelGrid.h"
#include "WidgetColors.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{
// The flat pack's default colours; colorDown, colorFocused and fontColor are read straight from
// here while painting and have no setter.
constexpr TFlatButtonColors kDefaults;

TFormSize SizeOf(const QSize& size)
{
    return {size.width(), size.height()};
}

// Grey, and halfway towards white, keeping the cut-out pixels cut out.
QImage greyedOut(const QImage& glyph)
{
    // Straight ARGB32, so each pixel is one QRgb with its alpha not premultiplied.
    QImage out = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            // Fully transparent pixels stay as they are.
            if (alpha == 0) {
                continue;
            }
            // Brightness moved halfway to white: a grey of 100 becomes (100 + 255) / 2 = 177,
            // keeping the pixel's alpha.
            const int grey = (qGray(line[x]) + 255) / 2;
            line[x] = qRgba(grey, grey, grey, alpha);
        }
    }
    // Returned premultiplied, the same format CutOutKeyColour gives the drawn glyph.
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

TFlatButton::TFlatButton(QWidget* parent)
    : TFlatHoverButton(parent)
    , m_color(ToQColor(kDefaults.color))
    , m_colorBorder(ToQColor(kDefaults.colorBorder))
    , m_colorHighLight(ToQColor(kDefaults.colorHighLight))
    , m_colorShadow(ToQColor(kDefaults.colorShadow))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

void TFlatButton::setGlyph(const QImage& glyph)
{
    // The bottom-left pixel's colour becomes transparent; a null glyph stays null and leaves the
    // greyed copy empty too.
    m_glyphDrawn = CutOutKeyColour(glyph);
    m_glyphDisabled = m_glyphDrawn.isNull() ? QImage() : greyedOut(m_glyphDrawn);
    update();
}

void TFlatButton::setLayout(TGlyphLayout layout)
{
    m_look.layout = layout;
    update();
}

void TFlatButton::setMargin(int margin)
{
    m_look.margin = margin;
    update();
}

void TFlatButton::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TFlatButton::setColorBorder(const QColor& color)
{
    m_colorBorder = color;
    update();
}

void TFlatButton::setColorHighLight(const QColor& color)
{
    m_colorHighLight = color;
    update();
}

void TFlatButton::setColorShadow(const QColor& color)
{
    m_colorShadow = color;
    update();
}

void TFlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TPixelGrid grid(painter);
    const bool enabled = isEnabled();
    // A disabled button never looks pressed or hot.
    const bool pressed = enabled && isDown();
    const bool hot = enabled && isHovered();

    QRect face = rect();
    // Pressed swaps the hot frame's highlight and shadow colours, and the face takes the down
    // colour; the resting button has a single-colour border.
    if (pressed) {
        Frame3D(grid, face, m_colorShadow, m_colorHighLight);
        grid.fill(face, ToQColor(kDefaults.colorDown));
    } else if (hot) {
        Frame3D(grid, face, m_colorHighLight, m_colorShadow);
        grid.fill(face, ToQColor(kDefaults.colorFocused));
    } else {
        Frame3D(grid, face, m_colorBorder, m_colorBorder);
        grid.fill(face, m_color);
    }

    const QFontMetrics fm(font());
    const QString caption = text();
    // An empty caption gets a null size, so the placement sees no caption.
    const QSize captionSize = caption.isEmpty() ? QSize() : QSize(fm.horizontalAdvance(caption), fm.height());
    // The placement gets the pressed state along with the button, glyph and caption sizes.
    const TFlatButtonPlacement where = FlatButtonPlacement({0, 0, width(), height()}, SizeOf(m_glyphDrawn.size()),
                                                           SizeOf(captionSize), m_look, pressed);
    if (!m_glyphDrawn.isNull()) {
        // A disabled button draws the greyed copy made in setGlyph.
        painter.drawImage(QPoint(where.glyph.left, where.glyph.top), enabled ? m_glyphDrawn : m_glyphDisabled);
    }
    if (!caption.isEmpty()) {
        painter.setPen(ToQColor(enabled ? kDefaults.fontColor : WidgetColors::clGrayText));
        const QRect captionRect(where.caption.left, where.caption.top, where.caption.width, where.caption.height);
        painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
    }
}
