#pragma once

#include <QAbstractButton>

// The part of the flat pack's buttons that follows the pointer: a button is
// hot while the pointer is over it, also while it is held down.
class TFlatHoverButton : public QAbstractButton
{
    Q_OBJECT

public:
    using QAbstractButton::QAbstractButton;

    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setHovered(bool on);

    bool m_hovered = false;
};
