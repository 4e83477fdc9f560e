#pragma once

#include <QRect>

// Qt accepts a QT_SCALE_FACTOR below 1 but then paints at full size into the shrunken widgets. So the first call,
// which must come before the QApplication is made, takes such a factor away from Qt, and the layout applies it.
inline double shrinkFactor()
{
    static const double factor = [] {
        const double asked = qgetenv("QT_SCALE_FACTOR").toDouble();
        if (asked <= 0 || asked >= 1)
            return 1.0;
        qunsetenv("QT_SCALE_FACTOR");
        return asked;
    }();
    return factor;
}

// A twip is 1/1440 inch. Windows and fonts are both laid out at 96 pixels an inch.
inline double twipsPerPixel()
{
    return 15 / shrinkFactor();
}

inline int toPixels(int twips)
{
    return qRound(twips / twipsPerPixel());
}

inline int toTwips(int pixels)
{
    return qRound(pixels * twipsPerPixel());
}

// Where a control stands in its window, in twips.
struct Place {
    int left;
    int top;
    int width;
    int height;
};
