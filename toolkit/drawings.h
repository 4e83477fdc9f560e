#pragma once

#include "toolkit/control.h"
#include "toolkit/look.h"
#include "toolkit/picture.h"

#include <QLine>

class Canvas;

// A control with no widget of its own: the window's canvas paints it and hands it the mouse.
// Each new one lies above those made before it, and below every widget.
class Drawing : public Control {
public:
    // Called when a dragged image is released over this control.
    std::function<void(Drawing& source)> DragDrop;

    // Repaints at once, without waiting for the event loop.
    void Refresh();

    virtual void paint(QPainter& painter) const = 0;
    virtual bool takesMouseAt(QPoint point) const { return area().contains(point); }
    virtual bool isDraggable() const { return false; }

    // The area and a margin for what sticks out of it: the tail of a letter, the width of a pen.
    QRect paintedArea() const { return area() + QMargins(8, 8, 8, 8); }

protected:
    Drawing(Form& form, const QString& name, Place place);

    void changed() override;

private:
    Canvas& canvas;
    QRect lastPaintedArea = paintedArea();
};

class Label : public Drawing {
public:
    Label(Form& form, const QString& name, Place place, const QString& caption = {}, const Style& style = {});

    Property<QString> Caption;

    QRect captionArea() const;
    void paint(QPainter& painter) const override;

private:
    void changed() override;
    int textFlags() const;

    const Style style;
    const QFont font = style.font.toQt();
    const int emptyWidth = Width();
};

struct ImageOptions {
    bool draggable = false;
    bool framed = false;
    bool decodedAhead = false;
};

// Shows its picture stretched to the control, or to the inside of its frame.
class Image : public Drawing {
public:
    Image(Form& form, const QString& name, Place place, const QString& picture, ImageOptions options = {});

    const Picture picture;

    QRect pictureArea() const;
    void paint(QPainter& painter) const override;
    bool isDraggable() const override { return options.draggable; }

private:
    const ImageOptions options;
};

// A thick white line between two points given in twips. The mouse goes through it.
class Line : public Drawing {
public:
    Line(Form& form, const QString& name, QLine ends);

    void paint(QPainter& painter) const override;
    bool takesMouseAt(QPoint) const override { return false; }

private:
    const QLine ends;
};
