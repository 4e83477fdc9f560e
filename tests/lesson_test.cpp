// Plays lessons on the real executable: lesson_test FOLDER COMMAND...
// FOLDER is where the program started by COMMAND keeps its log.

#include "tests/desktop.h"
#include "tests/pupil.h"

#include <QProcess>

using desktop::confirm;
using desktop::holdKey;
using desktop::press;
using desktop::type;
using desktop::waitFor;
using desktop::Window;

namespace {

constexpr int firstMenu = 20;
constexpr int helpMenu = 120;

// Needs the contents window in front and ends with it in front again. Exercise 1 is to give 4
// points in two tries, exercise 2 is to give 2 points in three.
void doExercises()
{
    Window(desktop::contents).click({140, 430});
    const Window window(desktop::exercises);
    const auto check = [&](const QString& resultTitle) {
        window.click({910, 695});
        confirm(resultTitle);
        // Without this the next click could come before the window has the focus back from the
        // message.
        window.waitForFocus();
    };

    window.choose(firstMenu, "Down");
    window.click({500, 330});
    // Three words are right and "экран" is wrong; the five BackSpaces below remove its five
    // letters.
    type("клавиатура\tпамять\tпроцессор\tэкран");
    check("Результат");
    window.click({500, 650});
    press("End BackSpace BackSpace BackSpace BackSpace BackSpace");
    type("монитор");
    check("Результат");

    window.choose(firstMenu, "Down Down");
    window.click({500, 265});
    // The capital makes "Хранение" wrong and the fourth box stays empty, so two words count; the
    // same text is checked three times to use up the tries.
    type("ввод\tХранение\tобработка");
    check("Результат");
    check("Результат");
    check("Резуьтат");
    holdKey("Return"); // on "Выход"; a repeat in the contents window would lead straight back here
}

// Leaves the marquee running for the rest of the lesson.
void startMarquee(const Window& window)
{
    window.choose(helpMenu, "Down Down");
    // Holds a hash of each different look of the strip. More than three are asked for, since a
    // single change need not mean that the text is moving.
    QSet<size_t> looks;
    waitFor("the marquee to move", [&] {
        const QImage strip = window.screenshot().copy(500, 0, 500, 25);
        looks << qHashBits(strip.constBits(), strip.sizeInBytes());
        return looks.size() > 3;
    });
}

void solveCrossword()
{
    Window(desktop::contents).click({690, 430});
    const Window window(desktop::crossword);
    window.click({500, 200});
    window.waitForPicture("crossword-page", {0, 56});
    const auto answer = [&](QPoint hotSpot, const QString& word) {
        window.click(hotSpot);
        type(word);
        window.click({770, 700});
    };

    // This word belongs to the next question, so it must bring a message; right words bring none
    // until the last of the seven.
    answer({125, 420}, "принтер");
    confirm("Результат");
    window.waitForFocus();

    answer({125, 420}, "плоттер");
    answer({125, 485}, "принтер");
    answer({125, 545}, "модем");
    answer({188, 365}, "процессор");
    answer({244, 365}, "клавиатура");
    answer({300, 365}, "монитор");
    // Started with one word to go, so the last answer, its message and the whole game are played
    // while it runs.
    startMarquee(window);
    answer({356, 365}, "мышь");
    confirm("Результат");
    window.waitForFocus();
    window.choose(firstMenu, "Down Down");
}

void playGame()
{
    Window(desktop::contents).click({415, 340});
    const Window window(desktop::game);
    // The start places end at 240 and the pockets begin at 376, so a picture already dropped is
    // not found again.
    const QRect startPlaces(0, 0, 740, 240);
    const auto pockets = [&] { return window.screenshot().copy(0, 376, 1032, 347); };
    const auto drag = [&](const QString& device, int pocketAt) {
        const QPoint picture = window.find("device-" + device, startPlaces);
        // Taken before the mouse button goes down, so a difference shows that the program has
        // followed the drag before the button is let go.
        const QImage before = pockets();
        window.hold(picture, {pocketAt, 400});
        waitFor("the outline of " + device, [&] { return pockets() != before; });
        window.release();
        return before;
    };

    // Top-most picture first, so that each lies free when its turn comes.
    window.choose(firstMenu, "Down Down Right");
    // A wrong drop: the pockets have to look again as they did before the drag.
    const QImage emptyPockets = drag("crt-monitor", 250);
    waitFor("the wrong pocket to stay empty", [&] { return pockets() == emptyPockets; });
    drag("crt-monitor", 770);
    drag("inkjet-printer", 770);
    drag("mouse", 250);
    drag("keyboard", 250);
    window.waitForPicture("game-completion", {72, -56});

    constexpr int input = 170, output = 510, storage = 850;
    window.choose(firstMenu, "Down Down Right Down");
    drag("flash-drive", storage);
    drag("flat-monitor", output);
    drag("hard-disks", storage);
    drag("keyboard", input);
    drag("floppy-disk", storage);
    drag("optical-disc", storage);
    drag("gamepad", input);
    drag("scanner", input);
    drag("camera", input);
    drag("laser-printer", output);
    drag("mouse", input);
    window.waitForPicture("game-completion", {72, -56});
    window.choose(firstMenu, "Down Down Down");
}

} // namespace

class LessonTest : public QObject {
    Q_OBJECT

    const QStringList arguments = QCoreApplication::arguments();
    const QString logPath = arguments.value(1) + "/result.txt";
    QProcess program;

    void startAs(const QString& name)
    {
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // For "lesson_test FOLDER wine program.exe" this starts wine with program.exe as its
        // argument.
        program.start(arguments.value(2), arguments.mid(3));
        const Window cover(desktop::cover);
        holdKey("Return"); // must leave the prompt open
        confirm("Давайте познакомимся", name);
        confirm("Знакомство");
    }

    void expectCleanExit()
    {
        // A failed check returns from this method alone, so the tests call it last.
        QVERIFY(program.waitForFinished(10'000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private slots:
    void cleanup()
    {
        program.close();
        // The log is a file in one test and a folder in another; the call for the wrong kind fails
        // and does nothing.
        QFile::remove(logPath);
        QDir().rmdir(logPath);
    }

    void aWholeLessonIsLogged()
    {
        writeFile(logPath, "earlier\r\n");
        startAs("Аня Ёлкина");
        doExercises();
        solveCrossword();
        playGame();
        Window(desktop::contents).click({420, 660});
        confirm("Завершение");
        expectCleanExit();

        // Windows-1251 has one byte for each character, so equal texts are equal bytes.
        const QRegularExpression dateAndTime(R"((?<=\n {14})\d[^\r]+ \d?\d:\d\d:\d\d( [AP]M)?)");
        // The lookbehind wants a line break and fourteen spaces but leaves them in place, so a
        // date that ends in 9:05:07 PM is replaced with its indentation kept.
        QCOMPARE(readLog(logPath).replace(dateAndTime, "<now>"),
                 "earlier\r\n"
                 "Аня Ёлкина\r\n"
                 "              <now>\r\n"
                 "Упражнение1. Набрано  4  балла. Использовано  2  попытки.\r\n"
                 "Упражнение2. Набрано  2  балла. Использовано  3  попытки.\r\n"
                 " Кроссворд выполнен. \r\n"
                 "Завал сложности 1, разобран.\r\n"
                 "Завал сложности 2, разобран.\r\n");
    }

    void failuresAreToldAndClosingEndsAMarquee()
    {
        QDir().mkpath(logPath); // a folder in the log's place
        startAs("Петя");
        confirm("Внимание");

        // On Linux this folder has no presentation; under Wine it has one, but nothing to open it with.
        Window(desktop::contents).click({905, 180});
        confirm("Переход к изучению теории");
        confirm("Внимание");

        Window(desktop::contents).click({140, 430});
        startMarquee(Window(desktop::exercises));
        press("alt+F4");
        expectCleanExit();
    }

    void aScaleFactorShrinksTheWindowWithAllThatIsInIt()
    {
        // Wine hands Qt's variables on only when they have its prefix.
        program.start("env", QStringList{"QT_SCALE_FACTOR=0.8", "WINEQT_SCALE_FACTOR=0.8"} + arguments.mid(2));
        waitFor("a smaller cover with its start button in place", [] {
            // Window is no use here, as it waits for the designed size. Without the focus the area
            // is empty, so the size fails first and no screenshot is taken. Times 0.8, a cover of
            // 1079 by 749 rounds to 863 by 599, and the point becomes (268, 464).
            const QRect window = desktop::focusedWindow(desktop::cover.title);
            return window.size() == desktop::cover.clientSize * 0.8 &&
                   desktop::screenshot(window).pixelColor(QPoint(335, 580) * 0.8) == Qt::yellow;
        });
        press("alt+F4");
        expectCleanExit();
    }
};

int main(int argc, char** argv)
{
    // Has to come before the test object, whose fields read the arguments from the application.
    const QGuiApplication application(argc, argv);
    LessonTest test;
    // A timeout throws through qExec and ends the whole run with 1, not just the test at hand. The
    // test object stands outside, and its QProcess kills a program still running when it is
    // destroyed.
    try {
        return QTest::qExec(&test);
    } catch (const std::runtime_error& error) {
        qCritical("%s", error.what());
        return 1;
    }
}

#include "lesson_test.moc"
