/*
 * Greets the pupil and starts the log entry. The start button asks for the name, notes the time,
 * records both and only then moves to the contents. An empty name skips the greeting but is still
 * recorded.
 */
#include "forms/cover/cover_form.h"

#include "toolkit/dialogs.h"
#include "toolkit/text.h"

#include <QRegularExpression>

namespace {

// A pasted name can hold line breaks, which would forge lines in the log.
QString withoutControlCharacters(QString name)
{
    // Each character is replaced on its own, so a CR LF pair becomes two blanks.
    return name.replace(QRegularExpression(R"([\p{Cc}\p{Zl}\p{Zp}])"), " ");
}

} // namespace

Formобложка::Formобложка(Lesson& lesson)
    : Form("Formобложка", "Электронный задачник \"Zelvarin\"", {16185, 11235}, colour::blue), lesson(lesson)
{
    TextВремя.Visible = false;
    Command1.SetFocus();
    Command1.Click = [this] { startLesson(); };
    Command2.Click = [&lesson] { lesson.askToExit(); };
    Load();
}

void Formобложка::Load()
{
    // The background takes the form's own size in place of the 1620 by 11580 it is declared with.
    Image1.Height = Height();
    Image1.Width = Width();
}

void Formобложка::startLesson()
{
    const QString pupilName =
        withoutControlCharacters(askForText(*this, "Давайте познакомимся", "Введите ваше имя и фамилию"));
    if (!pupilName.isEmpty())
        exclaim(*this, "Знакомство", "Приятно познакомиться, " + pupilName + "! Приступим к работе.");

    TextВремя.Text = dateTimeText(QDateTime::currentDateTime());
    lesson.record({pupilName, joinedByZones({" ", TextВремя.Text()})});
    lesson.moveTo(Lesson::Window::Contents);
}
