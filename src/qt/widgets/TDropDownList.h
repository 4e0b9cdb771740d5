#pragma once

#include <QColor>
#include <QFrame>

class QComboBox;
class QListView;

// The opened list of a drop-down box: a framed pop-up right below the field,
// as wide as it, one row per item in the box's font and colours. The row
// under the pointer lights up in the highlight colour, Up and Down move the
// light, a click on a row or Enter takes that row; Escape or a click
// elsewhere closes the list without a choice.
class TDropDownList final : public QFrame
{
    Q_OBJECT

public:
    struct TLook
    {
        QColor color;     // rows
        QColor fontColor; // text of the rows that are not lit
        int itemHeight;
    };

    // Lists the field's items; the field owns the list.
    explicit TDropDownList(QComboBox* field);

    // Shows the list below the field with the field's item lit.
    void popUp(const TLook& look);
    QListView* view() const { return m_view; }

signals:
    void chosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool viewportMouse(QEvent* event);
    bool viewKey(QKeyEvent* event);
    void light(int row);
    int litRow() const;
    void choose(int row);

    QComboBox* m_field;
    QListView* m_view;
    TLook m_look{};
};
