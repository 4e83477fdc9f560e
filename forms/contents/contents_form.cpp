/*
 * Wires the contents window: a picture button and its caption share one handler, which passes the
 * wish on to the lesson. The theory entry asks first, and a refusal leaves the pupil here.
 */
#include "forms/contents/contents_form.h"

#include "toolkit/dialogs.h"

Formсодержание::Formсодержание(Lesson& lesson)
    : Form("Formсодержание", "содержание", {15540, 11145}, colour::darkNavy), lesson(lesson)
{
    OLE1.Enabled = false;
    Picture1.SetFocus();
    Command2.Click = Label2.Click = [this] { offerTheory(); };
    // The capture refers to the lesson itself, not to the parameter, so it stays valid after the
    // constructor returns.
    Command6.Click = Label6.Click = [&lesson] { lesson.moveTo(Lesson::Window::Exercises); };
    Command1.Click = Label1.Click = [&lesson] { lesson.moveTo(Lesson::Window::Crossword); };
    Cmdотдохни.Click = Label7.Click = [&lesson] { lesson.moveTo(Lesson::Window::SortingGame); };
    Command7.Click = [&lesson] { lesson.askToExit(); };
}

void Formсодержание::offerTheory()
{
    if (ask(*this, "Переход к изучению теории",
            "Всё об устройствах компьютера можно прочесть в учебнике 5 класса Квенторовой, "
            "параграф <<Как устроен компьютер>>, стр. 65-68 или выполнить просмотр презентации. "
            "Будем смотреть презентацию?"))
        lesson.openTheory();
}
