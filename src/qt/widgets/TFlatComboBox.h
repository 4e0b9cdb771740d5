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
    static constexpr int ButtonWidth = 16;

    explicit TFlatComboBox(QWidget* parent = nullptr);

    // -1 when nothing is selected.
    int itemIndex() const { return currentIndex(); }
    // An index outside the items leaves nothing selected.
    void setItemIndex(int index);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor& color);
    QColor colorBorder() const { return m_colorBorder; }
    void setColorBorder(const QColor& color);
    QColor colorArrowBackground() const { return m_colorArrowBackground; }
    void setColorArrowBackground(const QColor& color);
    // Rows of the opened list; the form table gives every combo box one.
    int itemHeight() const { return m_itemHeight; }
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
    void paintArrow(QPainter& painter, const QRect& button) const;

    QColor m_color{255, 255, 255};
    QColor m_fontColor{0, 0, 0};
    QColor m_colorBorder{160, 150, 131};
    QColor m_colorArrowBackground{217, 214, 197};
    int m_itemHeight = 0;
    TDropDownList* m_list = nullptr;
};
