#pragma once

#include "FormDesc.h" // the enumerations of the form description
#include "TFlatHoverButton.h"
#include "WidgetGeometry.h"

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

    void setGlyph(const QImage& glyph);
    void setLayout(TGlyphLayout layout);
    using QAbstractButton::setLayout;
    // Pixels between the border and the glyph; -1 centres glyph and caption.
    void setMargin(int margin);

    void setColor(const QColor& color);
    void setColorBorder(const QColor& color);
    void setColorHighLight(const QColor& color);
    void setColorShadow(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_glyphDrawn;
    QImage m_glyphDisabled;
    TFlatButtonLook m_look; // glyph layout Top: the flat pack's default
    QColor m_color;
    QColor m_colorBorder;
    QColor m_colorHighLight;
    QColor m_colorShadow;
};
