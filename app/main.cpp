/*
 * Sets the look, then hands control to the book, whose quit handler ends the event loop.
 */
#include "app/problem_book.h"

#include <QApplication>
#include <QIcon>

namespace {

QDir programFolder()
{
#ifdef Q_OS_WIN
    return QDir("c:/Zelvarin");
#else
    return QDir::home().filePath("Zelvarin");
#endif
}

} // namespace

int main(int, char** arguments)
{
    int nameOnly = 1; // the program has no options, not even Qt's
    prepareLook();
    // Qt keeps a reference to the count, so `nameOnly` must outlive the application.
    QApplication application(nameOnly, arguments);
    applyLook();
    QApplication::setWindowIcon(QPixmap::fromImage(Picture::load("icon")));

    ProblemBook book(programFolder(), [] { QApplication::exit(0); });
    return QApplication::exec();
}
