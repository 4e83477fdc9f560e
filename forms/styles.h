#pragma once

#include "toolkit/look.h"

// The styles that more than one window uses.

constexpr Font buttonFont{.points = 13.5, .weight = QFont::Bold};
constexpr Style yellowButton{.font = buttonFont, .back = colour::yellow};

constexpr Style marqueeStyle(QColor back)
{
    return {.font = {.points = 13.5}, .text = colour::white, .back = back, .alignment = Qt::AlignLeft};
}
