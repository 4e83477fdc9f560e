/*
 * Runs the two fill-in exercises. A menu choice calls start, which resets one exercise and shows
 * it alone. Its button calls check, which locks the right words and leaves the others open for
 * another try. A full score or the third check leads to endRun, which logs the result and locks
 * the exercise. A run that is still open survives a visit to the contents.
 */
#include "forms/exercises/exercises_form.h"

#include "toolkit/dialogs.h"
#include "toolkit/text.h"

namespace {

constexpr int checksAllowed = 3;

} // namespace

FrmПроверь::FrmПроверь(Lesson& lesson)
    : Form("FrmПроверь", "Проверь себя", {15405, 10950}, colour::navy), lesson(lesson)
{
    hideExercises();
    Label8.Visible = false;

    for (Exercise& exercise : exercises)
        exercise.checkButton.Click = [this, &exercise] { check(exercise); };
    CmdВыход.Click = [this] { leave(); };
    Click = Label8.Click = [this] { Label8.Visible = false; };
}

void FrmПроверь::prepareEntry()
{
    Label8.Visible = false;
    // Only texts are cleared. The number of checks stays, so a run left after two checks has one
    // remaining on return.
    for (const Exercise& exercise : exercises) {
        for (const Task& task : exercise.tasks) {
            // A locked box cannot be typed into again, so without its word an open run could not be won.
            const bool lockedAsRight = exercise.isRunOpen() && !task.box.Enabled();
            if (!lockedAsRight)
                task.box.Text = "";
        }
    }
}

void FrmПроверь::Exercise::setVisible(bool visible)
{
    title.Visible = visible;
    for (const Task& task : tasks) {
        task.prompt.Visible = visible;
        task.box.Visible = visible;
    }
    checkButton.Visible = visible;
}

std::deque<Line> FrmПроверь::makeArrows()
{
    // Built as a local list because this runs while `arrows` itself is being initialised.
    std::deque<Line> lines;
    for (const QLine& stroke : scheme::arrowStrokes)
        lines.emplace_back(*this, QString("Line%1").arg(lines.size() + 1), stroke);
    return lines;
}

void FrmПроверь::hideExercises()
{
    for (Exercise& exercise : exercises)
        exercise.setVisible(false);
    for (Line& line : arrows)
        line.Visible = false;
    CmdВыход.Visible = false;
}

void FrmПроверь::start(Exercise& exercise)
{
    // Nothing brings the start picture back, so it is seen only before the first exercise.
    Image1.Visible = false;
    // The exercises share their cells on the form, so the other one must be hidden before this one
    // is shown.
    hideExercises();

    exercise.checksMade = 0;
    for (const Task& task : exercise.tasks) {
        task.box.Text = "";
        task.box.Enabled = true;
    }
    exercise.checkButton.Enabled = true;

    exercise.setVisible(true);
    for (Line& line : arrows)
        line.Visible = true;
}

void FrmПроверь::check(Exercise& exercise)
{
    // Counted before the verdict, so the number that endRun logs includes this check.
    ++exercise.checksMade;
    // The score is taken afresh over all tasks. Locked words keep their text and count again:
    // three right at first and the last one later give 4, not 1.
    int score = 0;
    for (const Task& task : exercise.tasks) {
        const bool right = task.box.Text() == task.answer;
        task.box.ForeColor = right ? colour::navy : colour::red;
        task.box.Enabled = !right;
        score += right;
    }

    if (score == std::ssize(exercise.tasks)) {
        exclaim(*this, "Результат", "Молодец! Ты справился с заданием!");
        endRun(exercise, score);
    } else if (exercise.checksMade < checksAllowed) {
        // Reached after the first and second check. At the third, 3 < 3 is false and the run ends.
        exclaim(*this, "Результат", "Задание выполнено с ошибками. Попробуй еще раз!");
    } else {
        exclaim(*this, "Резуьтат", "Ты не справился с заданием! Вернись к теоретическому материалу!");
        endRun(exercise, score);
    }
}

void FrmПроверь::endRun(Exercise& exercise, int score)
{
    lesson.record({exercise.nameInLog + ". Набрано " + numberItem(score) + " балла. Использовано " +
                   numberItem(exercise.checksMade) + " попытки."});
    for (const Task& task : exercise.tasks)
        task.box.Enabled = false;
    // With the button disabled the run no longer counts as open, so prepareEntry will clear the
    // right words too.
    exercise.checkButton.Enabled = false;
    // Stays in view until the next start hides it. The menu's exit works at any time.
    CmdВыход.Visible = true;
}

void FrmПроверь::showRules()
{
    exclaim(*this, "Правила выполнения заданий",
            "В текстовые окна вписать ответы и кликнуть кнопку <проверить>. На выполнение задания дается три попытки. "
            "Если ответ содержит ошибку, то текст ответа окрашивается в красный цвет, иначе остается синим. "
            "При исправлении ошибки текст ответа снова перекрашивается в синий цвет.");
}

void FrmПроверь::leave()
{
    lesson.moveTo(Lesson::Window::Contents);
}
