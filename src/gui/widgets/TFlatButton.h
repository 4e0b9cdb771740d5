#pragma once

#include "FormDesc.h" // the enumerations of the form description
#include "TFlatHoverButton.h"

#include <QColor>
#include <QImage>

// A flat push button: a plain face with a thin border that turns into a
// light 3-D frame under the pointer and a sunken one while pressed. It shows
// one glyph (its bottom-left pixel's colour left out) and an optional caption.
class TFlatButton final : public TFlatHoverButton
{
    Q_OBJECT

public:
    using TGlyphLayout = ::TGlyphLayout;

    explicit TFlatButton(QWidget* parent = nullptr);

    QImage glyph() const { return m_glyph; }
    void setGlyph(const QImage& glyph);

    TGlyphLayout glyphLayout() const { return m_layout; }
    void setLayout(TGlyphLayout layout);
    using QAbstractButton::setLayout;
    // Pixels between the border and the glyph; -1 centres glyph and caption.
    int margin() const { return m_margin; }
    void setMargin(int margin);
    // Pixels between glyph and caption.
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing);

    void setColor(const QColor& color);
    void setColorFocused(const QColor& color);
    void setColorDown(const QColor& color);
    void setColorBorder(const QColor& color);
    void setColorHighLight(const QColor& color);
    void setColorShadow(const QColor& color);
    void setFontColor(const QColor& color);
    QColor color() const { return m_color; }
    QColor colorFocused() const { return m_colorFocused; }
    QColor colorDown() const { return m_colorDown; }
    QColor colorBorder() const { return m_colorBorder; }
    QColor colorHighLight() const { return m_colorHighLight; }
    QColor colorShadow() const { return m_colorShadow; }
    QColor fontColor() const { return m_fontColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placement
    {
        QPoint glyph;
        QRect caption;
    };
    Placement place(const QSize& glyphSize, const QSize& captionSize) const;

    QImage m_glyph;
    QImage m_glyphDrawn;
    QImage m_glyphDisabled;
    TGlyphLayout m_layout = TGlyphLayout::Top; // the flat pack's default
    int m_margin = -1;
    int m_spacing = 4;
    QColor m_color{255, 255, 255};
    QColor m_colorFocused{235, 234, 225};
    QColor m_colorDown{217, 214, 197};
    QColor m_colorBorder{160, 150, 131};
    QColor m_colorHighLight{160, 150, 131};
    QColor m_colorShadow{160, 150, 131};
    QColor m_fontColor{0, 0, 0};
};
