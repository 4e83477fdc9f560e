/*
 * Lays out two exercises over one scheme of four stages, each with an upper cell for the action
 * and a lower cell for the device. The first exercise prints the actions and asks for the devices,
 * and the second does the reverse. Their widgets therefore lie on top of each other, and only one
 * exercise may be visible at a time. Exercise and Task tie the widgets to the answers, so that the
 * same code runs both.
 */
#pragma once

#include "forms/credit.h"
#include "forms/exercises/scheme.h"
#include "forms/lesson.h"
#include "forms/styles.h"
#include "toolkit/form.h"
#include "toolkit/widgets.h"

#include <deque>

// Two fill-in exercises on the scheme of a computer, with three checks each.
class FrmПроверь : public Form {
public:
    explicit FrmПроверь(Lesson& lesson);

    // Every entry from the contents window ends with this.
    void prepareEntry();

private:
    struct Task {
        Label& prompt;
        TextBox& box;
        // Comes from `scheme`, as the prompts do: the text that Label2[0] prints in the first
        // exercise is the answer expected in Text5 in the second.
        QString answer;
    };

    struct Exercise {
        QString nameInLog;
        Label& title;
        Button& checkButton;
        std::vector<Task> tasks;
        // Checks in the current run, from 0 to 3. Set back by start alone.
        int checksMade = 0;

        // Both tests are needed. A finished run leaves its button visible but disabled, and a run
        // dropped for the other exercise leaves it enabled but hidden.
        bool isRunOpen() const { return checkButton.Visible() && checkButton.Enabled(); }
        void setVisible(bool visible);
    };

    std::deque<Line> makeArrows();
    void hideExercises();
    // Drops a run in progress without a log entry, since only endRun records.
    void start(Exercise& exercise);
    void check(Exercise& exercise);
    // Needs `checksMade` to include the last check, because it goes into the log beside the score.
    void endRun(Exercise& exercise, int score);
    void showRules();
    void leave();

    Lesson& lesson;

    static constexpr auto firstTitle = "Введи названия устройств для выполнения следующих действий";
    static constexpr auto secondTitle = "Введи назначение устройств";

    static constexpr Style titleStyle{
        .font = {.points = 24, .weight = QFont::Bold, .underlined = true}, .text = colour::white, .back = colour::navy};
    static constexpr Style promptStyle{.font = {.points = 27, .weight = QFont::Bold, .underlined = true},
                                       .text = colour::navy,
                                       .back = colour::lightBlue,
                                       .alignment = Qt::AlignCenter};
    // Navy is also the colour that check gives a right word, while a wrong one turns red.
    static constexpr Style boxStyle{
        .font = {.points = 27, .weight = QFont::Bold}, .text = colour::navy, .back = colour::white, .border = true};
    static constexpr Style buttonStyle{.font = buttonFont, .back = colour::buttonFace};

    // Bottom-most first.
    Label Label1{*this, "Label1", {3240, 840, 8895, 1455}, firstTitle, titleStyle};
    Label Label2[4]{
        {*this, "Label2(0)", scheme::input.upperCell(), scheme::input.action, promptStyle},
        {*this, "Label2(1)", scheme::storage.upperCell(), scheme::storage.action, promptStyle},
        {*this, "Label2(2)", scheme::processing.upperCell(), scheme::processing.action, promptStyle},
        {*this, "Label2(3)", scheme::output.upperCell(), scheme::output.action, promptStyle},
    };
    // The function runs during construction, at this point in the order, so it must not touch the
    // members declared below.
    std::deque<Line> arrows = makeArrows();
    Label Label3{*this, "Label3", scheme::input.lowerCell(), scheme::input.device, promptStyle};
    Label Label4{*this, "Label4", scheme::storage.lowerCell(), scheme::storage.device, promptStyle};
    Label Label5{*this, "Label5", scheme::processing.lowerCell(), scheme::processing.device, promptStyle};
    Label Label6{*this, "Label6", scheme::output.lowerCell(), scheme::output.device, promptStyle};
    // Takes almost the same place as Label1, the title of the first exercise.
    Label Label7{*this, "Label7", {3120, 840, 9135, 1575}, secondTitle, titleStyle};
    Image Image1{*this, "Image1", {120, 240, 15165, 10815}, "exercises-start"};
    // Wider than the form, which is 15405. A click on it or on the form hides it, and so does a
    // new entry.
    Label Label8{*this, "Label8", {0, 0, 24000, 375}, credit::exercisesMarquee, marqueeStyle(colour::navy)};

    // In tab order.
    TextBox Text1{*this, "Text1", scheme::input.lowerCell(), boxStyle};
    TextBox Text2{*this, "Text2", scheme::storage.lowerCell(), boxStyle};
    TextBox Text3{*this, "Text3", scheme::processing.lowerCell(), boxStyle};
    TextBox Text4{*this, "Text4", scheme::output.lowerCell(), boxStyle};
    Button Cmd1Проверить{*this, "Cmd1Проверить", {12360, 10080, 2775, 735}, "Проверить", buttonStyle};
    // Hidden until a run ends, and hidden again when the next one starts.
    Button CmdВыход{*this, "CmdВыход", {240, 10080, 2775, 735}, "Выход", buttonStyle};
    TextBox Text5{*this, "Text5", scheme::input.upperCell(), boxStyle};
    TextBox Text6{*this, "Text6", scheme::storage.upperCell(), boxStyle};
    TextBox Text7{*this, "Text7", scheme::processing.upperCell(), boxStyle};
    TextBox Text8{*this, "Text8", scheme::output.upperCell(), boxStyle};
    // Has the same place as Cmd1Проверить. The two are never shown together, because start hides
    // both before it shows one.
    Button Cmd2Проверить{*this, "Cmd2Проверить", {12360, 10080, 2775, 735}, "Проверить", buttonStyle};

    Menu exersies{*this, "exersies", "задания"};
    // `exercises` is declared further down, which does no harm: the handler reads it at the click,
    // when the form is complete.
    MenuItem first{exersies, "first", "упражнение1", [this] { start(exercises[0]); }};
    MenuItem two{exersies, "two", "упражнение2", [this] { start(exercises[1]); }};
    MenuItem exit{exersies, "exit", "выход", [this] { leave(); }};
    Menu help{*this, "help", "справка"};
    MenuItem pravilo{help, "pravilo", "правила работы", [this] { showRules(); }};
    MenuItem aboutProgramme{help, "aboutProgramme", "о программе",
                            [this] { lesson.startMarquee(Label8, credit::exercisesMarquee); }};

    // Not const, because each run changes `checksMade`. It stands last, after the widgets it
    // refers to, and the menu items pick an exercise by its index here.
    Exercise exercises[2]{
        {"Упражнение1",
         Label1,
         Cmd1Проверить,
         {{Label2[0], Text1, scheme::input.device},
          {Label2[1], Text2, scheme::storage.device},
          {Label2[2], Text3, scheme::processing.device},
          {Label2[3], Text4, scheme::output.device}}},
        {"Упражнение2",
         Label7,
         Cmd2Проверить,
         {{Label3, Text5, scheme::input.action},
          {Label4, Text6, scheme::storage.action},
          {Label5, Text7, scheme::processing.action},
          {Label6, Text8, scheme::output.action}}},
    };
};
