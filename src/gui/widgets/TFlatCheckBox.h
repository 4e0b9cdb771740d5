#pragma once

#include "TFlatHoverButton.h"

#include <QColor>

// A check box drawn flat: a 13 x 13 box with a thin border and a tick when
// checked, its caption to the right.
class TFlatCheckBox final : public TFlatHoverButton
{
    Q_OBJECT

public:
    static constexpr int BoxSize = 13;
    static constexpr int CaptionGap = 4;

    explicit TFlatCheckBox(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setColorFocused(const QColor& color);
    void setColorDown(const QColor& color);
    void setColorBorder(const QColor& color);
    void setColorCheck(const QColor& color);
    void setFontColor(const QColor& color);
    QColor color() const { return m_color; }
    QColor colorFocused() const { return m_colorFocused; }
    QColor colorDown() const { return m_colorDown; }
    QColor colorBorder() const { return m_colorBorder; }
    QColor colorCheck() const { return m_colorCheck; }
    QColor fontColor() const { return m_fontColor; }

    // The box in widget coordinates.
    QRect boxRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintTick(QPainter& painter, const QRect& box) const;

    QColor m_color{255, 255, 255};
    QColor m_colorFocused{235, 234, 225};
    QColor m_colorDown{217, 214, 197};
    QColor m_colorBorder{160, 150, 131};
    QColor m_colorCheck{0, 0, 0};
    QColor m_fontColor{0, 0, 0};
};
