/*
 * Places, repaints and paints the controls that have no widget. Construction puts a drawing on top
 * in the form's canvas; after that, changed() only marks areas for repainting, and paint() draws
 * with the painter it is handed. Places come in twips, while area() and painting use pixels.
 */
#include "toolkit/drawings.h"

#include "toolkit/form.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

void drawBorder(QPainter& painter, const QRect& area)
{
    painter.setPen(colour::black);
    // The half-pixel inset keeps the one-pixel pen inside: an area 10 pixels wide gets its sides
    // at 0.5 and 9.5.
    painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
}

Place placeAround(QLine line)
{
    return {std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()), std::abs(line.dx()), std::abs(line.dy())};
}

} // namespace

Drawing::Drawing(Form& form, const QString& name, Place place) : Control(form, name, place), canvas(form.canvas())
{
    canvas.putOnTop(*this);
}

void Drawing::Refresh()
{
    canvas.repaint(paintedArea());
}

void Drawing::changed()
{
    // The old area must be marked before it is overwritten, or a moved control would leave its
    // image behind.
    canvas.update(lastPaintedArea);
    lastPaintedArea = paintedArea();
    canvas.update(lastPaintedArea);
}

Label::Label(Form& form, const QString& name, Place place, const QString& caption, const Style& style)
    : Drawing(form, name, place), Caption(*this, caption), style(style)
{
}

QRect Label::captionArea() const
{
    return QFontMetrics(font).boundingRect(area(), textFlags(), Caption());
}

void Label::paint(QPainter& painter) const
{
    painter.fillRect(area(), style.back);
    if (style.border)
        drawBorder(painter, area());
    painter.setFont(font);
    painter.setPen(style.text);
    painter.drawText(area(), textFlags(), Caption());
}

void Label::changed()
{
    // Autosized text never wraps, so the measured width does not depend on the width set here.
    if (style.autoSize)
        Width = std::max(emptyWidth, toTwips(captionArea().width()));
    Drawing::changed();
}

int Label::textFlags() const
{
    // With a 16-pixel font, a height of 32 pixels allows wrapping and 31 does not.
    const bool wraps = !style.autoSize && area().height() >= 2 * font.pixelSize();
    return static_cast<int>(style.alignment) | Qt::TextDontClip | (wraps ? Qt::TextWordWrap : Qt::TextSingleLine);
}

Image::Image(Form& form, const QString& name, Place place, const QString& picture, ImageOptions options)
    : Drawing(form, name, place), picture(picture, options.decodedAhead), options(options)
{
}

QRect Image::pictureArea() const
{
    return options.framed ? area() - QMargins(2, 2, 2, 2) : area();
}

void Image::paint(QPainter& painter) const
{
    if (options.framed) {
        painter.fillRect(area(), colour::white);
        drawBorder(painter, area());
    }
    picture.draw(painter, pictureArea());
}

Line::Line(Form& form, const QString& name, QLine ends) : Drawing(form, name, placeAround(ends)), ends(ends) {}

void Line::paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen reaches 2 pixels beyond the ends, which the margin of paintedArea() covers.
    painter.setPen(QPen(colour::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(ends.p1() / twipsPerPixel(), ends.p2() / twipsPerPixel());
}
