/*
 * Paints a window's drawings and works out which of them the mouse means. The stack serves both:
 * painting runs through it from the bottom and the search for a target from the top, so the
 * drawing seen uppermost also gets the mouse. A press is remembered until release, when it becomes
 * a drop, a click or nothing. It changes only through setPress(), which keeps the drag outline on
 * the screen in step.
 */
#include "toolkit/canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int outlineWidth = 4;

// Black with a yellow core, so that it shows on dark and on light ground alike.
void drawOutline(QPainter& painter, const QRect& outline)
{
    painter.setPen(QPen(colour::black, outlineWidth));
    painter.drawRect(outline);
    painter.setPen(QPen(colour::yellow, outlineWidth / 2));
    painter.drawRect(outline);
}

} // namespace

Canvas::Canvas(QWidget& window, QColor back, Handler bareClick)
    : QWidget(&window), back(back), bareClick(std::move(bareClick))
{
    // Qt then does not clear the background, so paintEvent() has to fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Brings moves with no button held, which is how a lost release is noticed.
    setMouseTracking(true);
}

void Canvas::putOnTop(Drawing& drawing)
{
    // Erased first, so that a drawing raised again still stands in the stack once.
    std::erase(stack, &drawing);
    stack.push_back(&drawing);
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), back);
    for (const Drawing* drawing : stack) {
        if (drawing->Visible() && drawing->paintedArea().intersects(event->rect())) {
            // Keeps one drawing's pen or clipping from reaching the next.
            painter.save();
            drawing->paint(painter);
            painter.restore();
        }
    }
    if (const auto outline = dragOutline())
        drawOutline(painter, *outline);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setPress(Press{drawingAt(event->pos()), event->pos(), event->pos()});
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    // The release may have gone elsewhere, to a menu opened from the keyboard for one.
    if (press && event->buttons().testFlag(Qt::LeftButton))
        setPress(Press{press->drawing, press->start, event->pos()});
    else
        setPress(std::nullopt);
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !press)
        return;
    Drawing* const source = press->drawing;
    // Cleared before any handler runs, so that the outline is gone and no press lingers if the
    // handler opens a dialog.
    setPress(std::nullopt);
    if (!rect().contains(event->pos()))
        return;

    Drawing* const target = drawingAt(event->pos());
    if (source && source->isDraggable()) {
        // A draggable drawing never gets a click, even when it is released where it was pressed.
        if (target && target->DragDrop)
            target->DragDrop(*source);
    } else if (source == target) {
        // Both are null when press and release hit the bare canvas, and then bareClick runs.
        if (const Handler& click = target ? target->Click : bareClick)
            click();
    }
}

Drawing* Canvas::drawingAt(QPoint point) const
{
    const auto found = std::find_if(stack.rbegin(), stack.rend(), [point](const Drawing* drawing) {
        return drawing->Visible() && drawing->Enabled() && drawing->takesMouseAt(point);
    });
    return found == stack.rend() ? nullptr : *found;
}

std::optional<QRect> Canvas::dragOutline() const
{
    if (!press || !press->drawing || !press->drawing->isDraggable())
        return std::nullopt;
    // A drawing at (20, 20), pressed at (40, 40) with the pointer now at (150, 100), gets its
    // outline at (130, 80).
    return press->drawing->area().translated(press->pointer - press->start);
}

void Canvas::setPress(std::optional<Press> newPress)
{
    const auto repaintOutline = [this] {
        if (const auto outline = dragOutline())
            update(outline->adjusted(-outlineWidth, -outlineWidth, outlineWidth, outlineWidth));
    };
    // Called twice: while the old press stands, to wipe its outline, and again for the new one.
    // The margin takes in the part of the pen that lies outside the rectangle.
    repaintOutline();
    press = newPress;
    repaintOutline();
}
