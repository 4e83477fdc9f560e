#pragma once

#include <QStringList>

class Label;

// All that a window can reach outside itself.
class Lesson {
public:
    enum class Window { Contents, Exercises, Crossword, SortingGame };

    // Hides the window that is showing and shows this one.
    virtual void moveTo(Window window) = 0;

    // Appends to the results log. The pupil is warned if that fails, and the caller goes on either way.
    virtual void record(const QStringList& lines) = 0;

    virtual void openTheory() = 0;
    virtual void startMarquee(Label& label, const QString& designText) = 0;

    // Ends the program if the pupil confirms it.
    virtual void askToExit() = 0;

protected:
    ~Lesson() = default;
};
