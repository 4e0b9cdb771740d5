#include "TFlatButton.h"

#include "TImage.h"
#include "TPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{
const QColor kDisabledText{128, 128, 128};

// Grey, and halfway towards white, keeping the cut-out pixels cut out.
QImage greyedOut(const QImage& glyph)
{
    QImage out = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0) {
                continue;
            }
            const int grey = (qGray(line[x]) + 255) / 2;
            line[x] = qRgba(grey, grey, grey, alpha);
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

TFlatButton::TFlatButton(QWidget* parent)
    : TFlatHoverButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

void TFlatButton::setGlyph(const QImage& glyph)
{
    m_glyph = glyph;
    m_glyphDrawn = CutOutKeyColour(glyph);
    m_glyphDisabled = m_glyphDrawn.isNull() ? QImage() : greyedOut(m_glyphDrawn);
    update();
}

void TFlatButton::setLayout(TGlyphLayout layout)
{
    m_layout = layout;
    update();
}

void TFlatButton::setMargin(int margin)
{
    m_margin = margin;
    update();
}

void TFlatButton::setSpacing(int spacing)
{
    m_spacing = spacing;
    update();
}

void TFlatButton::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TFlatButton::setColorFocused(const QColor& color)
{
    m_colorFocused = color;
    update();
}

void TFlatButton::setColorDown(const QColor& color)
{
    m_colorDown = color;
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

void TFlatButton::setFontColor(const QColor& color)
{
    m_fontColor = color;
    update();
}

TFlatButton::Placement TFlatButton::place(const QSize& glyphSize, const QSize& captionSize) const
{
    const QSize client = size();
    const bool both = !glyphSize.isEmpty() && !captionSize.isEmpty();
    const int spacing = both ? m_spacing : 0;
    const bool horizontal = m_layout != TGlyphLayout::Top;

    int margin = m_margin;
    if (margin < 0) {
        margin = horizontal ? (client.width() - (glyphSize.width() + spacing + captionSize.width()) + 1) / 2
                            : (client.height() - (glyphSize.height() + spacing + captionSize.height()) + 1) / 2;
    }

    QPoint glyph;
    QPoint caption;
    if (horizontal) {
        glyph.setY((client.height() - glyphSize.height() + 1) / 2);
        caption.setY((client.height() - captionSize.height() + 1) / 2);
        if (m_layout == TGlyphLayout::Left) {
            glyph.setX(margin);
            caption.setX(margin + glyphSize.width() + spacing);
        } else {
            glyph.setX(client.width() - margin - glyphSize.width());
            caption.setX(glyph.x() - spacing - captionSize.width());
        }
    } else {
        glyph.setX((client.width() - glyphSize.width() + 1) / 2);
        caption.setX((client.width() - captionSize.width() + 1) / 2);
        glyph.setY(margin);
        caption.setY(margin + glyphSize.height() + spacing);
    }
    return {glyph, QRect(caption, captionSize)};
}

void TFlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool enabled = isEnabled();
    const bool pressed = enabled && isDown();
    const bool hot = enabled && isHovered();

    QRect face = rect();
    if (pressed) {
        Frame3D(painter, face, m_colorShadow, m_colorHighLight);
        painter.fillRect(face, m_colorDown);
    } else if (hot) {
        Frame3D(painter, face, m_colorHighLight, m_colorShadow);
        painter.fillRect(face, m_colorFocused);
    } else {
        Frame3D(painter, face, m_colorBorder, m_colorBorder);
        painter.fillRect(face, m_color);
    }

    const QFontMetrics fm(font());
    const QString caption = text();
    const QSize captionSize = caption.isEmpty() ? QSize() : QSize(fm.horizontalAdvance(caption), fm.height());
    Placement where = place(m_glyphDrawn.size(), captionSize);
    if (pressed) {
        // The contents sink with the face.
        where.glyph += QPoint(1, 1);
        where.caption.translate(1, 1);
    }

    if (!m_glyphDrawn.isNull()) {
        painter.drawImage(where.glyph, enabled ? m_glyphDrawn : m_glyphDisabled);
    }
    if (!caption.isEmpty()) {
        painter.setPen(enabled ? m_fontColor : kDisabledText);
        painter.drawText(where.caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
    }
}
