// Measures the program and an empty window in turns: benchmark PROGRAM EMPTY_WINDOW

#include "tests/desktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

// Black on the bare desktop and in a window that is not yet painted.
bool isPainted()
{
    return desktop::screenshot({960, 800, 1, 1}).pixelColor(0, 0) != Qt::black;
}

// A program from its start to its first painted window, and on until the object goes.
class Run {
public:
    // The desktop has to be bare before the clock starts, or the window of the run before would
    // pass for this one. The time includes the polling of waitFor, which sleeps a millisecond
    // between screenshots.
    explicit Run(const QString& program)
    {
        desktop::waitFor("a bare desktop", [] { return !isPainted(); });
        QElapsedTimer clock;
        clock.start();
        process.start(program, QStringList());
        desktop::waitFor(program, isPainted);
        startUp = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }

    ~Run() { process.close(); }

    double residentMegabytes() const
    {
        // The figure stands between the label and its unit, so 51200 kB comes out as 50.
        return proc("status").section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
    }
    // The first field is the time spent on a processor, in nanoseconds.
    double processorMilliseconds() const { return proc("schedstat").section(' ', 0, 0).toDouble() / 1e6; }

    double startUp; // in milliseconds

private:
    QString proc(const QString& name) const
    {
        QFile file(QString("/proc/%1/%2").arg(process.processId()).arg(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QProcess process;
};

// Sorts a copy, so the caller's list keeps its order. Of 31 values it takes index 15, with 15 on
// either side; the list must not be empty.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each Window waits until its window has the focus and is painted, which keeps the steps in order.
// Up and Return in an opened menu lead back to the contents.
void showAllWindows()
{
    using namespace desktop;
    Window(cover).click({210, 580});
    confirm("Давайте познакомимся");
    Window(contents).click({140, 430});
    Window(exercises).choose(20, "Up");
    Window(contents).click({690, 430});
    const Window page(crossword);
    page.click({500, 200});
    page.waitForPicture("crossword-page", {0, 56});
    page.choose(20, "Up");
    Window(contents).click({415, 340});
    const Window last(game);
}

void report(const char* what, double program, double empty, double limit)
{
    std::printf("%-32s %6.1f against %6.1f, ratio %.2f (at most %.1f)\n", what, program, empty, program / empty, limit);
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QString program = argv[1];
    const QString empty = argv[2];
    const QTemporaryDir home;
    QDir(home.path()).mkdir("Zelvarin");
    // Set before the first run because the measured programs inherit it.
    qputenv("HOME", home.path().toUtf8());

    QList<double> programStarts, emptyStarts;
    for (int turn = 0; turn < 31; ++turn) {
        // The temporary goes at the end of the statement, which kills the program and clears the
        // desktop for the next run.
        programStarts << Run(program).startUp;
        emptyStarts << Run(empty).startUp;
    }
    report("start-up, median of 31, ms", median(programStarts), median(emptyStarts), 1.5);

    const double emptyMemory = Run(empty).residentMegabytes();
    const Run run(program);
    QThread::sleep(1);
    // Read twice and subtracted, so that the cost of starting up stays out of the idle figure. It
    // has to come before showAllWindows, which leaves the cover.
    const double busyBefore = run.processorMilliseconds();
    QThread::sleep(5);
    const double idleCost = run.processorMilliseconds() - busyBefore;

    showAllWindows();
    report("memory after five windows, MB", run.residentMegabytes(), emptyMemory, 2.5);
    std::printf("%-32s %6.1f\n", "idle cover, processor ms in 5 s", idleCost);
}
