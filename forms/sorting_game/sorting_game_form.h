/*
 * Lays out the sorting game and keeps both levels as rows of data, so that one start and one drop
 * serve them. Members are built in the order of declaration: a menu comes before the entries that
 * name it, and the table comes last because its rows refer to the pictures and pockets above. A
 * menu choice hands one level to start, and the drops that follow fill the set of placed pictures.
 * Measures run at 15 units to the pixel: the title picture at 960, 1200 is the one that
 * tests/desktop.cpp expects at 64, 80.
 */
#pragma once

#include "forms/lesson.h"
#include "toolkit/form.h"

#include <set>

// A game in two levels: pictures of devices are dragged into the pockets of their categories.
class Frmотдохни : public Form {
public:
    explicit Frmотдохни(Lesson& lesson);

private:
    // The references make a row stand for the controls themselves. They also let start and drop
    // move and show pictures through a const table, since const does not reach through a
    // reference.
    struct Device {
        Image& picture;
        QSize startRange; // the picture starts with a Left and a Top below these
        Label& pocket;
        // Counted from the corner of the window, as Left and Top are, and not from the pocket:
        // 480, 7000 lies 120 to the right of and 1360 below the corner of Label4 at 360, 5640.
        QPoint slot; // its place in the pocket
    };

    struct Difficulty {
        QString completionLine;
        std::vector<Device> devices;
    };

    void start(const Difficulty& level);
    void drop(const Difficulty& level, const Label& pocket, const Drawing& picture);
    void clearWindow();
    void showRules();
    void showAbout();

    Lesson& lesson;
    // Addresses tell the pictures apart and stay valid because the pictures are members of the
    // same window. Only start empties the set; clearWindow leaves it alone.
    std::set<const Drawing*> placed; // the pictures put into their pockets since the level was started

    // At full width the storage caption takes a third line, which the pictures in its pocket would cover.
    static constexpr Style pocketStyle{.font = {.points = 24, .weight = QFont::Bold, .underlined = true, .stretch = 83},
                                       .back = colour::buttonFace,
                                       .border = true};
    static constexpr ImageOptions plain{.draggable = true};
    static constexpr ImageOptions framed{.draggable = true, .framed = true};

    // The two arrays interleave in the stacking order, so the constructor gives it.
    Image Image1[4]{
        {*this, "Image1(0)", {7320, 1200, 3015, 1065}, "device-keyboard", framed},
        {*this, "Image1(1)", {5880, 2400, 1545, 2235}, "device-mouse", plain},
        {*this, "Image1(2)", {1080, 840, 3045, 3000}, "device-crt-monitor", framed},
        {*this, "Image1(3)", {11040, 1560, 2685, 2310}, "device-inkjet-printer", framed},
    };
    Image Image2[11]{
        {*this, "Image2(0)", {6480, 240, 2955, 1005}, "device-keyboard", plain},
        {*this, "Image2(1)", {3600, 3360, 1545, 2235}, "device-mouse", plain},
        {*this, "Image2(2)", {360, 240, 2475, 2970}, "device-flat-monitor", plain},
        {*this, "Image2(3)", {12480, 360, 2745, 2265}, "device-laser-printer", plain},
        {*this, "Image2(4)", {8160, 3000, 1950, 1560}, "device-camera", plain},
        {*this, "Image2(5)", {3600, 240, 2310, 1650}, "device-scanner", plain},
        {*this, "Image2(6)", {11280, 3240, 2850, 2145}, "device-hard-disks", plain},
        {*this, "Image2(7)", {720, 3480, 960, 750}, "device-floppy-disk", plain},
        {*this, "Image2(8)", {9000, 360, 2550, 2070}, "device-gamepad", plain},
        {*this, "Image2(9)", {6360, 1680, 2445, 1440}, "device-optical-disc", plain},
        {*this, "Image2(10)", {4800, 2280, 2055, 1545}, "device-flash-drive", plain},
    };
    Image Image3{*this, "Image3", {960, 1200, 12855, 9435}, "game-title"};
    Image Image4{*this, "Image4", {1080, -840, 12975, 6315}, "game-completion"};
    Label Label1{*this, "Label1", {120, 5640, 4815, 4695}, "Устройства ввода информации", pocketStyle};
    Label Label2{*this, "Label2", {5280, 5640, 4815, 4695}, "Устройства вывода информации", pocketStyle};
    Label Label3{*this, "Label3", {10320, 5640, 4815, 4695}, "Устройства хранения инфомации", pocketStyle};
    Label Label4{*this, "Label4", {360, 5640, 6975, 4695}, "Устройства ввода информации", pocketStyle};
    Label Label5{*this, "Label5", {8040, 5640, 6975, 4695}, "Устройства вывода информации", pocketStyle};
    Label Label6{*this, "Label6", {0, 0, 2895, 255}, "", {.back = colour::navy}}; // a blank strip

    Menu Game{*this, "Game", "Игра"};
    MenuItem StartedNew{Game, "StartedNew", "начать заново", [this] { clearWindow(); }};
    Menu Level{Game, "Level", "уровень сложности"};
    // The entries read the table only when they are chosen, by which time it has been built,
    // although it is declared below them.
    MenuItem first{Level, "first", "первый уровень", [this] { start(levels[0]); }};
    MenuItem two{Level, "two", "второй уровень", [this] { start(levels[1]); }};
    MenuItem exit{Game, "exit", "выход", [this] { lesson.moveTo(Lesson::Window::Contents); }};
    Menu help{*this, "help", "Справка"};
    MenuItem RightaGame{help, "RightaGame", "правила игры", [this] { showRules(); }};
    MenuItem aboutProgramme{help, "aboutProgramme", "о программе", [this] { showAbout(); }};

    // Every start range keeps its whole picture above the pockets, whose tops are at 5640. The
    // tightest is Image2[8]: its Top is at most 3499 and its height 2070, so it ends at 5569.
    // Check that sum when a range or a picture grows. Each picture belongs to one level and has
    // one row, because a level is complete when as many pictures are placed as it has rows.
    const Difficulty levels[2]{
        {"Завал сложности 1, разобран.",
         {
             {Image1[1], {800, 1000}, Label4, {480, 7000}},
             {Image1[0], {7000, 2100}, Label4, {3000, 7500}},
             {Image1[2], {11000, 2000}, Label5, {9000, 7000}},
             {Image1[3], {3000, 1200}, Label5, {12000, 7500}},
         }},
        {"Завал сложности 2, разобран.",
         {
             {Image2[0], {7000, 2000}, Label1, {350, 9300}},
             {Image2[1], {7500, 2100}, Label1, {250, 7000}},
             {Image2[2], {7100, 1900}, Label2, {5500, 7300}},
             {Image2[3], {7200, 2200}, Label2, {7000, 7000}},
             {Image2[4], {8000, 3000}, Label1, {1700, 6800}},
             {Image2[5], {8500, 3500}, Label1, {800, 8000}},
             {Image2[6], {6500, 1500}, Label3, {12100, 8000}},
             {Image2[7], {7800, 3500}, Label3, {10500, 7200}},
             {Image2[8], {5500, 3500}, Label1, {2300, 8300}},
             {Image2[9], {10000, 2000}, Label3, {11700, 7000}},
             {Image2[10], {11000, 2000}, Label3, {10500, 8500}},
         }},
    };
};
