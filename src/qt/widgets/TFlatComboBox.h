#pragma once

#include <QColor>
#include <QComboBox>

class TDropDownList;

// A drop-down list (no typing) drawn flat: a plain field with a thin border
// and an arrow button at its right end. A click, Alt+Down or F4 opens the
// list below the field (TDropDownList); the arrow keys step through the
// items while it is closed.
class TFlatComboBox final : public QComboBox
{
    Q_OBJECT

public:
    explicit TFlatComboBox(QWidget* parent = nullptr);

    // -1 when nothing is selected.
    int itemIndex() const { return currentIndex(); }
    // An index outside the items leaves nothing selected.
    void setItemIndex(int index);

    void setColor(const QColor& color);
    void setFontColor(const QColor& color);
    // Rows of the opened list; the form table gives every combo box one.
    void setItemHeight(int height) { m_itemHeight = height; }

    void showPopup() override;
    void hidePopup() override;

signals:
    // The user picked an item (mouse or keyboard); never for changes made in code.
    void itemClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor m_color;
    QColor m_fontColor;
    QColor m_colorBorder;
    QColor m_colorArrowBackground;
    int m_itemHeight = 0;
    TDropDownList* m_list = nullptr;
};
