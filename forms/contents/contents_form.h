/*
 * Lays out the contents window. The widgets are members built with their place and their text or
 * picture, and the constructor then adds the handlers. The order of the members counts, because it
 * sets both the stacking and the tab order.
 */
#pragma once

#include "forms/lesson.h"
#include "forms/styles.h"
#include "toolkit/form.h"
#include "toolkit/widgets.h"

// The contents: four entries, each a picture button and a caption that does the same.
class Formсодержание : public Form {
public:
    explicit Formсодержание(Lesson& lesson);

private:
    void offerTheory();

    Lesson& lesson;

    static constexpr Style entryStyle{.font = {"Comic Sans MS", 20.25}, .text = colour::yellow};

    // Bottom-most first.
    Label Label7{*this, "Label7", {5280, 6360, 1935, 1095}, "Разбери завал", entryStyle};
    Label Label6{*this, "Label6", {1080, 4200, 2295, 1215}, "Выполни упражнения", entryStyle};
    Label Label1{*this, "Label1", {9120, 4560, 2415, 1215}, "Кроссворд", entryStyle};
    // Lies above Label1 where the two overlap: that caption reaches 9120 + 2415 = 11535, past this
    // picture's left edge at 11040.
    Image Image1{*this, "Image1", {11040, 5520, 4305, 5535}, "contents-smiley"};
    Label Label2{*this, "Label2", {12360, 480, 2415, 1215}, "Изучить теорию", entryStyle};

    // In tab order.
    PictureBox Picture1{*this, "Picture1", {1440, 600, 9660, 2790}, "contents-banner", PictureBox::Border::Sunken};
    Button Command6{*this, "Command6", {1200, 5520, 1935, 1935}, "contents-exercises"};
    // Its caption, Label7, stands below it, while the other three entries have theirs above.
    Button Cmdотдохни{*this, "Cmdотдохни", {5160, 4200, 2220, 1935}, "contents-game"};
    Button Command7{*this, "Command7", {4920, 9600, 2775, 615}, "Выход", yellowButton};
    Button Command1{*this, "Command1", {9240, 5520, 2220, 2055}, "contents-crossword"};
    Button Command2{*this, "Command2", {12480, 1680, 2220, 2055}, "contents-theory"};
    PictureBox OLE1{*this, "OLE1", {14880, 360, 495, 495}, "first-slide", PictureBox::Border::None};
};
