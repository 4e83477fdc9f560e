/*
 * Lays out the crossword and ties it to its questions. A word is a list of labels built by
 * makeWord, and `questions` joins a hot spot, the cells, the heading, the answer and the text in
 * one row, so the handlers need no case for a particular word. The progress of a pass is kept in
 * `current`, `solvedCount` and the widgets themselves. Members are built in the order they stand,
 * so `questions` comes after the widgets it refers to.
 */
#pragma once

#include "forms/credit.h"
#include "forms/lesson.h"
#include "forms/styles.h"
#include "toolkit/form.h"
#include "toolkit/widgets.h"

#include <deque>

// A crossword of seven words, with a cover screen and a grid page.
class Frmкроссворд : public Form {
public:
    // Ends with the question closed and the handlers set. The choice between cover and page is
    // left to prepareEntry.
    explicit Frmкроссворд(Lesson& lesson);

    // Every entry from the contents window ends with this.
    void prepareEntry();

private:
    // One label a letter, first letter first. At a crossing each of the two words has its own.
    using Cells = std::deque<Label>;

    enum Direction { Across, Down };

    // One cell of a word: its Left in a word across or its Top in a word down, and its size.
    struct Cell {
        int along;
        int width;
        int height;
    };

    // Holds references, so a const Question can still change its widgets: const does not reach
    // through a reference.
    struct Question {
        Label& hotSpot;
        // Refers to the member list, not to a copy, so the cell that the constructor adds later to
        // Label4ответ_вер is seen here too.
        Cells& cells;
        QString heading;
        QString answer;
        QString text;
    };

    // `line` is the Top that the cells of a word across share, or the Left of a word down.
    Cells makeWord(const QString& name, Direction direction, int line, std::initializer_list<Cell> cells);

    // Shows one of the two large pictures and hides the other: true for the cover, false for the
    // page.
    void showCover(bool cover);
    void beginPass();
    void pickQuestion(const Question& question);
    void checkAnswer();
    // Hides the answer controls and then clears the texts, whereas clearQuestion leaves visibility
    // alone.
    void closeQuestion();
    void clearQuestion();
    void clearGrid();
    // Goes back to the cover like prepareEntry, but empties the grid and the count at once.
    void beginAnew();
    void showRules();
    void leave();

    Lesson& lesson;
    // Null until the first pick. It is not reset when a question closes, and it points into
    // `questions`.
    const Question* current = nullptr; // the question picked last
    // Words solved since the last clearGrid, from 0 to 7.
    int solvedCount = 0;

    static constexpr Style cellStyle{.font = {.points = 18, .weight = QFont::Bold}};
    static constexpr Style promptStyle{
        .font = {.points = 18}, .text = colour::white, .back = colour::black, .alignment = Qt::AlignLeft};
    static constexpr Style headingStyle{
        .font = {.points = 24}, .text = colour::white, .alignment = Qt::AlignLeft, .autoSize = true};
    static constexpr Style bandStyle{
        .font = {.points = 24, .weight = QFont::Bold}, .text = colour::white, .back = colour::darkNavy};
    static constexpr Style answerStyle{.font = {.points = 18},
                                       .text = colour::white,
                                       .back = colour::black,
                                       .alignment = Qt::AlignLeft,
                                       .border = true};
    static constexpr Style checkStyle{.font = {"Arial", 18}, .back = colour::maroon};

    // Bottom-most first.
    Image Imgобложка{*this, "Imgобложка", {120, 480, 15240, 10410}, "crossword-cover"};
    Image Imgстраница1{*this, "Imgстраница1", {0, 840, 15465, 10770}, "crossword-page"}; // question board and grid

    // The hot spots over the numbered buttons of the question board.
    Label Label1вопрос_вер{*this, "Label1вопрос_вер", {1560, 6000, 735, 615}};
    Label Label2вопрос_вер{*this, "Label2вопрос_вер", {1560, 6960, 615, 615}};
    Label Label4вопрос_вер{*this, "Label4вопрос_вер", {1560, 7800, 615, 735}};
    // The spots for words across stand in one row at Top 5160, 840 apart.
    Label Label2вопрос_гор{*this, "Label2вопрос_гор", {2520, 5160, 615, 615}};
    Label Label3вопрос_гор{*this, "Label3вопрос_гор", {3360, 5160, 615, 615}};
    Label Label4вопрос_гор{*this, "Label4вопрос_гор", {4200, 5160, 615, 615}};
    Label Label5вопрос_гор{*this, "Label5вопрос_гор", {5040, 5160, 615, 615}};

    // clang-format off
    Cells Label1ответ_вер = makeWord("Label1ответ_вер", Down, 10920, {
        {4320, 495, 495}, {4800, 495, 375}, {5160, 495, 495}, {5640, 495, 375}, {6000, 495, 375},
        {6480, 495, 375}, {6840, 495, 495}});
    Cells Label2ответ_вер = makeWord("Label2ответ_вер", Down, 9720, {
        {5160, 615, 375}, {5520, 615, 495}, {6000, 615, 375}, {6480, 615, 495}, {6840, 615, 495},
        {7320, 615, 495}, {7680, 615, 615}});
    // Four cells stand here for a word of five letters, "модем", so the constructor's extra cell
    // is needed before the word can be filled in.
    Cells Label4ответ_вер = makeWord("Label4ответ_вер", Down, 7440, { // the constructor adds the fifth cell
        {6840, 615, 495}, {7320, 615, 375}, {7800, 615, 375}, {8160, 615, 495}});
    // Crossings rest on equal coordinates. The third cell, at Left 10920 and Top 5160, meets the
    // third cell of Label1ответ_вер, and both words have "о" there.
    Cells Label2ответ_гор = makeWord("Label2ответ_гор", Across, 5160, {
        {9720, 615, 495}, {10320, 615, 495}, {10920, 495, 495}, {11520, 495, 495}, {12000, 615, 495},
        {12600, 615, 495}, {13200, 615, 495}, {13800, 615, 495}, {14400, 615, 495}});
    // Crosses two words down at Top 6000: the fifth cell, "и", meets Label2ответ_вер at Left 9720,
    // and the seventh, "т", meets Label1ответ_вер at Left 10920.
    Cells Label3ответ_гор = makeWord("Label3ответ_гор", Across, 6000, {
        {7440, 615, 375}, {8040, 495, 375}, {8640, 495, 375}, {9120, 615, 375}, {9720, 615, 375},
        {10320, 615, 495}, {10920, 495, 495}, {11520, 495, 495}, {12000, 615, 495}, {12480, 615, 495}});
    Cells Label4ответ_гор = makeWord("Label4ответ_гор", Across, 6840, {
        {7440, 615, 495}, {8040, 495, 495}, {8640, 495, 495}, {9120, 615, 495}, {9720, 615, 495},
        {10320, 495, 495}, {10920, 495, 495}});
    Cells Label5ответ_гор = makeWord("Label5ответ_гор", Across, 8640, {
        {7440, 495, 495}, {8040, 495, 375}, {8520, 615, 375}, {9120, 615, 375}});
    // clang-format on

    Label Labelответ{*this, "Labelответ", {0, 9480, 15495, 1575}, "   Набери ответ строчными буквами", promptStyle};
    // Wider than the form, which is 15540. It is hidden at first, and a click on it or a new pass
    // hides it again.
    Label Label8{*this, "Label8", {0, 0, 24000, 375}, credit::crosswordMarquee, marqueeStyle(colour::transparent)};
    Label Labelвопрос{*this, "Labelвопрос", {0, 9480, 16095, 1695}, QString(28, ' ') + "Выбери вопрос", promptStyle};
    // A width of 135 cannot hold a heading such as "1 по вертикали", so this label relies on the
    // autoSize of its style.
    Label Label1{*this, "Label1", {3720, 1320, 135, 555}, "", headingStyle}; // question heading
    Image Image1{*this, "Image1", {13800, 480, 1335, 1710}, "crossword-emblem"};

    // In tab order.
    TextBox Text1{*this, "Text1", {240, 2280, 15015, 975}, bandStyle}; // question band
    // Lies within the strip of Labelответ and is shown and hidden together with it and the check
    // button.
    TextBox Textответ{*this, "Textответ", {6600, 9840, 3375, 495}, answerStyle};
    Button Cmdпроверить{*this, "Cmdпроверить", {10440, 10200, 2415, 615}, "Проверить", checkStyle};

    Menu command{*this, "command", "команды"};
    MenuItem beginnew{command, "beginnew", "начать заново", [this] { beginAnew(); }};
    // Leaving gives up the pass: on return the cover is up, and the click that removes it clears
    // the grid.
    MenuItem exit{command, "exit", "выход", [this] { leave(); }};
    Menu help{*this, "help", "справка"};
    MenuItem pravilo{help, "pravilo", "правила работы", [this] { showRules(); }};
    // The text is handed over each time, so it does not depend on the label's caption, which
    // beginAnew empties.
    MenuItem aboutProgramme{help, "aboutProgramme", "о программе",
                            [this] { lesson.startMarquee(Label8, credit::crosswordMarquee); }};

    // clang-format off
    const Question questions[7]{
        {Label1вопрос_вер, Label1ответ_вер, "1 по вертикали", "плоттер",
         "Устройство, которое может выполнять сложные чертежы"},
        {Label2вопрос_вер, Label2ответ_вер, "2 по вертикали", "принтер",
         "Одно из основных устройств вывода информации"},
        {Label2вопрос_гор, Label2ответ_гор, "2 по горизонтали", "процессор",
         "Устройство, которое есть у каждого компьютера"},
        {Label3вопрос_гор, Label3ответ_гор, "3 по горизонтали", "клавиатура",
         "Одно из основных устройств ввода информации"},
        {Label4вопрос_вер, Label4ответ_вер, "4 по вертикали", "модем",
         "Устройство, использующее телефонную сеть"},
        {Label4вопрос_гор, Label4ответ_гор, "4 по горизонтали", "монитор",
         "Устройство, внешне напоминающее телевизор"},
        {Label5вопрос_гор, Label5ответ_гор, "5 по горизонтали", "мышь",
         "Устройство, с помощью которого легко управлять курсором"},
    };
    // clang-format on
};
