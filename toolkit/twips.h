#pragma once

#include <QRect>

// A twip is 1/1440 inch. Windows and fonts are both laid out at 96 pixels an inch; Qt scales them from there.
constexpr int twipsPerPixel = 15;
constexpr int twipsPerPoint = 20;

constexpr int toPixels(double twips)
{
    return qRound(twips / twipsPerPixel);
}

// Where a control stands in its window, in twips.
struct Place {
    int left;
    int top;
    int width;
    int height;
};
