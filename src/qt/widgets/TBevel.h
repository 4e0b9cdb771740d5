#pragma once

#include <QWidget>

// An etched vertical line down the left edge: a shadow column with a
// highlight column to its right, the rest of the box left as it is.
class TBevel final : public QWidget
{
    Q_OBJECT

public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
