/*
 * Runs a pass of the crossword. A click on the cover empties the grid and enables the hot spots,
 * and a pick fills the question band and opens the answer box. A right answer goes into the grid
 * letter by letter, disables its hot spot and closes the question. The last one is also reported
 * to the log.
 */
#include "forms/crossword/crossword_form.h"

#include "toolkit/dialogs.h"

Frmкроссворд::Frmкроссворд(Lesson& lesson)
    : Form("Frmкроссворд", "Кроссворд", {15540, 11250}, colour::black), lesson(lesson)
{
    // This cell stands out of its column and is aligned left. Both cells of its square start with their letter.
    Label4ответ_вер.emplace_back(*this, "Label4ответ_вер(4)", Place{7560, 8640, 375, 375}, "м",
                                 Style{.font = cellStyle.font, .alignment = Qt::AlignLeft});
    // This letter and the one above last until beginPass clears the grid, then return with their
    // words.
    Label5ответ_гор[0].Caption = "м";

    Text1.Enabled = false;
    Text1.Visible = false;
    Label8.Visible = false;
    Labelвопрос.Visible = false;
    closeQuestion();

    Imgобложка.Click = [this] { beginPass(); };
    // The handlers keep references into `questions`, which is a member and so lives as long as
    // they do.
    for (const Question& question : questions)
        question.hotSpot.Click = [this, &question] { pickQuestion(question); };
    Cmdпроверить.Click = [this] { checkAnswer(); };
    Label8.Click = [this] { Label8.Visible = false; };
}

void Frmкроссворд::prepareEntry()
{
    // The letters and the count stay as they were until a click on the cover starts a new pass.
    showCover(true);
}

Frmкроссворд::Cells Frmкроссворд::makeWord(const QString& name, Direction direction, int line,
                                           std::initializer_list<Cell> cells)
{
    Cells word;
    for (const auto [along, width, height] : cells) {
        const Place place = direction == Across ? Place{along, line, width, height} : Place{line, along, width, height};
        word.emplace_back(*this, name + QString("(%1)").arg(word.size()), place, "", cellStyle);
    }
    return word;
}

void Frmкроссворд::showCover(bool cover)
{
    Imgобложка.Visible = cover;
    Imgстраница1.Visible = !cover;
}

void Frmкроссворд::beginPass()
{
    clearGrid();
    clearQuestion();
    showCover(false);
    for (const Question& question : questions)
        question.hotSpot.Enabled = true;
    Label8.Visible = false;
    Text1.Visible = true;
    Labelвопрос.Visible = true;
}

void Frmкроссворд::pickQuestion(const Question& question)
{
    current = &question;
    Label1.Caption = question.heading;
    Text1.Text = question.text;
    // The two prompts share the strip at Top 9480, so one gives way to the other.
    Labelвопрос.Visible = false;
    Labelответ.Visible = true;
    Textответ.Text = "";
    Textответ.Visible = true;
    Textответ.SetFocus();
    Cmdпроверить.Visible = true;
}

// The check button shows only after a pick, so there always is a current question.
void Frmкроссворд::checkAnswer()
{
    // The match is exact: "Плоттер" or a trailing blank counts as a mistake. The question then
    // stays open, with no limit on tries.
    if (Textответ.Text() != current->answer) {
        exclaim(*this, "Результат", "Ошибка. Попробуй еще раз!");
        return;
    }

    ++solvedCount;
    // Letter n goes to cell n, so a word needs at least as many cells as its answer has letters.
    for (int letter = 0; letter < current->answer.size(); ++letter)
        current->cells[letter].Caption = current->answer[letter];
    // A solved question cannot be picked again, so no word is counted twice.
    current->hotSpot.Enabled = false;
    closeQuestion();
    Labelвопрос.Visible = true;

    if (solvedCount == std::ssize(questions)) {
        exclaim(*this, "Результат", "Молодец! Ты справился с кроссвордом!");
        lesson.record({" Кроссворд выполнен. "});
    }
}

void Frmкроссворд::closeQuestion()
{
    Labelответ.Visible = false;
    Textответ.Visible = false;
    Cmdпроверить.Visible = false;
    clearQuestion();
}

void Frmкроссворд::clearQuestion()
{
    Label1.Caption = "";
    Text1.Text = "";
    Textответ.Text = "";
}

// The count goes with the words, or the crossword would be reported as solved with some of them missing.
void Frmкроссворд::clearGrid()
{
    solvedCount = 0;
    for (const Question& question : questions) {
        for (Label& cell : question.cells)
            cell.Caption = "";
    }
}

void Frmкроссворд::beginAnew()
{
    // The hot spots are left alone here, since beginPass enables them all when the cover is
    // clicked.
    clearGrid();
    closeQuestion();
    showCover(true);
    Text1.Visible = false;
    Labelвопрос.Visible = false;
    Label8.Caption = "";
}

void Frmкроссворд::showRules()
{
    exclaim(*this, "Правила работы",
            "Выбери вопрос, на панели вопросов. В текстовое окно впиши ответ и кликни кнопку <проверить>. "
            "Если ответ верный, он прописывается в соответствующий раздел кроссворда.");
}

void Frmкроссворд::leave()
{
    Text1.Visible = false;
    lesson.moveTo(Lesson::Window::Contents);
}
