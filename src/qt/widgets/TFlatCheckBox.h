#pragma once

#include "TFlatHoverButton.h"

// A check box drawn flat: a 13 x 13 box with a thin border and a tick when
// checked, its caption to the right, in the flat pack's default colours.
class TFlatCheckBox final : public TFlatHoverButton
{
    Q_OBJECT

public:
    explicit TFlatCheckBox(QWidget* parent = nullptr);

    // The box in widget coordinates.
    QRect boxRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCaption(QPainter& painter);
};
