#pragma once

#include "app/results_log.h"
#include "forms/contents/contents_form.h"
#include "forms/cover/cover_form.h"
#include "forms/crossword/crossword_form.h"
#include "forms/exercises/exercises_form.h"
#include "forms/exercises/marquee.h"
#include "forms/sorting_game/sorting_game_form.h"
#include "toolkit/key_filter.h"

#include <QDir>

// Owns the five windows and shows one at a time. A window is made at its first showing and then keeps its state.
class ProblemBook final : public Lesson {
public:
    // Opens on the cover. `folder` holds the log and the presentation; `quit` is called when the program is to end.
    ProblemBook(const QDir& folder, Handler quit);

    void moveTo(Window window) override;
    void record(const QStringList& lines) override;
    void openTheory() override;
    void startMarquee(Label& label, const QString& designText) override;
    void askToExit() override;

private:
    template <class F>
    F& show(std::optional<F>& form);

    void warn(const QString& what, const QString& path, const QString& reason);
    void end();

    ResultsLog log;
    const QString theoryPath;
    const Handler quit;
    Marquee marquee;
    KeyFilter keyFilter;

    std::optional<Formобложка> cover;
    std::optional<Formсодержание> contents;
    std::optional<FrmПроверь> exercises;
    std::optional<Frmкроссворд> crossword;
    std::optional<Frmотдохни> sortingGame;
    Form* showing = nullptr;
};
