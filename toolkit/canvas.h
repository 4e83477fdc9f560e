#pragma once

#include "toolkit/drawings.h"

#include <QWidget>

#include <optional>
#include <vector>

// The client area of a window. It paints the drawings in their stacking order and turns the mouse into clicks,
// drags and drops on them.
class Canvas : public QWidget {
public:
    Canvas(QWidget& window, QColor back, Handler bareClick);

    void putOnTop(Drawing& drawing);

private:
    // Lasts while the left button is held.
    struct Press {
        Drawing* drawing; // null on the bare canvas
        QPoint start;
        QPoint pointer;
    };

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    Drawing* drawingAt(QPoint point) const;
    std::optional<QRect> dragOutline() const;
    void setPress(std::optional<Press> newPress);

    const QColor back;
    const Handler bareClick;
    std::vector<Drawing*> stack; // bottom-most first
    std::optional<Press> press;
};
