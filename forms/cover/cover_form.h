#pragma once

#include "forms/credit.h"
#include "forms/lesson.h"
#include "forms/styles.h"
#include "toolkit/form.h"
#include "toolkit/widgets.h"

// The cover: asks the pupil's name and opens the pupil's entry in the log.
class Formобложка : public Form {
public:
    explicit Formобложка(Lesson& lesson);

private:
    void Load();
    void startLesson();

    Lesson& lesson;

    static constexpr Style subtitleStyle{.font = {"Arial Black", 12, QFont::Black}, .text = colour::yellow};
    static constexpr Style creditStyle{.font = {"Arial", 12}, .text = colour::lightYellow};

    // Bottom-most first.
    Image Image1{*this, "Image1", {0, 0, 1620, 11580}, "cover", {.decodedAhead = true}}; // background, sized by Load
    Label Label7{*this, "Label7", {6360, 1560, 2775, 375}, credit::district, creditStyle};
    Label Label6{*this, "Label6", {6720, 1920, 2055, 375}, credit::year, creditStyle};
    Label Label5{*this, "Label5", {6480, 840, 2535, 375}, credit::author, creditStyle};
    Label Label4{*this, "Label4", {6120, 1200, 3375, 375}, credit::school, creditStyle};
    Label Label3{*this, "Label3", {5880, 480, 3375, 375}, credit::authorClass, creditStyle};
    Label Label2{*this, "Label2", {5160, 120, 5055, 375}, credit::subtitle, subtitleStyle};

    // In tab order.
    Button Command1{*this, "Command1", {1320, 8400, 3855, 615}, "Приступить к работе", yellowButton};
    Button Command2{*this, "Command2", {1320, 9480, 3855, 615}, "Выход", yellowButton};
    TextBox TextВремя{*this, "TextВремя", {0, 0, 975, 495}}; // holds the time of the start, unseen
};
