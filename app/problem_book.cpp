/*
 * Switches between the windows and carries out what they ask for: a move, a log entry, the
 * presentation, the exit. Each move goes through show, which leaves `showing` on the visible
 * window. The questions and warnings use that pointer as their owner, so the constructor shows the
 * cover before a form can ask for anything.
 */
#include "app/problem_book.h"

#include "toolkit/dialogs.h"
#include "toolkit/documents.h"

ProblemBook::ProblemBook(const QDir& folder, Handler quit)
    : log(folder.absoluteFilePath("result.txt")), theoryPath(folder.absoluteFilePath("Как устроен компьютер.ppsx")),
      quit(std::move(quit))
{
    show(cover);
}

template <class F>
F& ProblemBook::show(std::optional<F>& form)
{
    if (!form) {
        // The form receives the book itself as its Lesson, and its handlers call back through
        // that.
        form.emplace(*this);
        // Unload ends the program at once, without the question that askToExit puts.
        form->Unload = [this] { end(); };
    }
    if (showing)
        showing->Hide();
    showing = &*form;
    showing->Show();
    return *form;
}

void ProblemBook::moveTo(Window window)
{
    switch (window) {
    case Window::Contents:
        show(contents);
        break;
    case Window::Exercises:
        // The form keeps its state between visits, so what must be fresh is reset here on each
        // entry.
        show(exercises).prepareEntry();
        break;
    case Window::Crossword:
        show(crossword).prepareEntry();
        break;
    case Window::SortingGame:
        show(sortingGame);
        break;
    }
}

void ProblemBook::record(const QStringList& lines)
{
    if (const auto reason = log.append(lines))
        warn("Не удалось записать результат в файл", log.path, *reason);
}

void ProblemBook::openTheory()
{
    const QString failure = "Не удалось открыть презентацию";
    if (!QFileInfo(theoryPath).isFile())
        warn(failure, theoryPath, "такого файла нет");
    else if (!openDocument(theoryPath))
        warn(failure, theoryPath, "не найдена программа для показа презентаций");
}

void ProblemBook::startMarquee(Label& label, const QString& designText)
{
    marquee.start(label, designText);
}

void ProblemBook::askToExit()
{
    if (ask(*showing, "Завершение", "Вы действительно хотите выйти из программы?"))
        end();
}

void ProblemBook::warn(const QString& what, const QString& path, const QString& reason)
{
    exclaim(*showing, "Внимание",
            what + "\n" + QDir::toNativeSeparators(path) + "\n\nПричина: " + reason + "\nСкажи об этом учителю.");
}

void ProblemBook::end()
{
    marquee.stop();
    showing->Hide();
    quit();
}
