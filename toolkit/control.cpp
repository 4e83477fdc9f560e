/*
 * Makes a control a named child of its form, moves it and gives its place in pixels.
 */
#include "toolkit/control.h"

#include "toolkit/form.h"

Control::Control(Form& form, const QString& name, Place place)
    : QObject(&form), Left(*this, place.left), Top(*this, place.top), Width(*this, place.width),
      Height(*this, place.height)
{
    setObjectName(name);
}

void Control::Move(int left, int top)
{
    // Each assignment that alters a value calls changed(), so the first may report the new Left
    // with the old Top.
    Left = left;
    Top = top;
}

QRect Control::area() const
{
    return {toPixels(Left()), toPixels(Top()), toPixels(Width()), toPixels(Height())};
}
