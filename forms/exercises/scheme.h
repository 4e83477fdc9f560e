#pragma once

#include "toolkit/twips.h"

#include <QLine>

#include <array>

// The scheme of a computer on which both exercises are drawn.
namespace scheme {

// Two cells, the action above its device. An exercise shows one of them and asks for the other.
struct Block {
    const char* action;
    const char* device;
    int left;
    int top;

    constexpr Place upperCell() const { return {left, top, 4935, 975}; }
    constexpr Place lowerCell() const { return {left, top + 960, 4935, 975}; }
};

constexpr Block input{"ввод", "клавиатура", 5160, 3480};
constexpr Block storage{"хранение", "память", 360, 6000};
constexpr Block processing{"обработка", "процессор", 9840, 6000};
constexpr Block output{"вывод", "монитор", 5160, 8280};

// Line1 to Line14, which make up the four arrows.
constexpr std::array<QLine, 14> arrowStrokes{{
    {5160, 4440, 2640, 4440}, // input to storage
    {2640, 6000, 2640, 4440},
    {3000, 5520, 2640, 6000},
    {2280, 5520, 2640, 6000},
    {5280, 6480, 9840, 6480}, // the shafts between storage and processing
    {5280, 7560, 9840, 7560},
    {9480, 6120, 9840, 6480}, // the head at processing
    {9480, 6840, 9840, 6480},
    {5640, 7200, 5280, 7560}, // the head at storage
    {5640, 7920, 5280, 7560},
    {2640, 7920, 2640, 9240}, // storage to output
    {5160, 9240, 2640, 9240},
    {4800, 8880, 5160, 9240},
    {4800, 9600, 5160, 9240},
}};

} // namespace scheme
