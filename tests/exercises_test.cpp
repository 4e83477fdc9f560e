/*
 * Plays the exercises window as a pupil would: entered by Command6, an exercise is started from
 * the menu, words are typed, the check button is clicked, and boxes, messages and log are compared
 * with what is expected. The helpers turn an exercise number and a box index into control names,
 * and boxes() folds text, lock and colour into one string, so one comparison covers a whole
 * exercise. Each test makes its own Pupil, and the order of its steps matters, since tries, locks
 * and colours build up from check to check.
 */
#include "tests/pupil.h"

namespace {

const QStringList devices{"клавиатура", "память", "процессор", "монитор"};
const QStringList actions{"ввод", "хранение", "обработка", "вывод"};

const QString success = "Результат: Молодец! Ты справился с заданием!";
const QString retry = "Результат: Задание выполнено с ошибками. Попробуй еще раз!";
const QString failure = "Резуьтат: Ты не справился с заданием! Вернись к теоретическому материалу!";

QString boxName(int exercise, int index)
{
    // Exercise 1 has boxes 1 to 4 and exercise 2 has 5 to 8: exercise 2 with index 3 gives 2 * 4 -
    // 3 + 3 = 8, so Text8.
    return QString("Text%1").arg(exercise * 4 - 3 + index);
}

void fillAndCheck(Pupil& pupil, int exercise, const QStringList& words)
{
    // Boxes past the end of the list keep what they hold, so an empty list is a bare click on the
    // check button.
    for (int index = 0; index < words.size(); ++index)
        pupil.type(boxName(exercise, index), words[index]);
    pupil.click(QString("Cmd%1Проверить").arg(exercise));
}

// Each box as the pupil sees it: "[text]" when locked, and "!" after it when red.
QString boxes(const Pupil& pupil, int exercise)
{
    QStringList seen;
    for (int index = 0; index < 4; ++index) {
        const auto* edit = pupil.window().findChild<QLineEdit*>(boxName(exercise, index));
        // A disabled box is drawn from another colour group of its palette, so the group has to
        // follow the lock.
        const QColor ink =
            edit->palette().color(edit->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
        // A third colour gives "?", which no expected string contains, so it fails the comparison.
        const char* mark = ink == QColor("navy") ? "" : ink == QColor("red") ? "!" : "?";
        seen << (edit->isEnabled() ? edit->text() : '[' + edit->text() + ']') + mark;
    }
    return seen.join(',');
}

void leaveAndComeBack(Pupil& pupil)
{
    pupil.choose("exit");
    pupil.click("Command6");
}

} // namespace

class ExercisesTest : public QObject {
    Q_OBJECT

private slots:
    void showsOneExerciseAtATime()
    {
        // Spaces at both ends let the names be joined between others; they are in text order, so
        // Line10 comes before Line2.
        const QString arrows =
            " Line1 Line10 Line11 Line12 Line13 Line14 Line2 Line3 Line4 Line5 Line6 Line7 Line8 Line9 ";
        Pupil pupil("Command6");
        QCOMPARE(pupil.visibleControls(), "Image1");

        pupil.choose("two");
        QCOMPARE(pupil.visibleControls(),
                 "Cmd2Проверить Label3 Label4 Label5 Label6 Label7" + arrows + "Text5 Text6 Text7 Text8");
        QCOMPARE(pupil.focusedControl(), "Text5");

        pupil.choose("first");
        QCOMPARE(pupil.visibleControls(),
                 "Cmd1Проверить Label1 Label2(0) Label2(1) Label2(2) Label2(3)" + arrows + "Text1 Text2 Text3 Text4");
        // Tab goes through the four boxes to the button and then round to the first box, so
        // nothing hidden may take the focus on the way.
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Cmd1Проверить", "Text1"}) {
            QCOMPARE(pupil.focusedControl(), name);
            pupil.press(Qt::Key_Tab);
        }

        const QImage screen = pupil.screenshot();
        for (const QLine& stroke : scheme::arrowStrokes)
            QCOMPARE(screen.pixelColor(stroke.center() / twipsPerPixel()), colour::white);
    }

    void aRunEndsWithOneScoreLine_data()
    {
        using Checks = QList<QStringList>;
        QTest::addColumn<int>("exercise");
        QTest::addColumn<Checks>("checks");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("log");
        QTest::newRow("right at once") << 1 << Checks{devices} << QStringList{success}
                                       << "[клавиатура],[память],[процессор],[монитор]"
                                       << "Упражнение1. Набрано  4  балла. Использовано  1  попытки.\r\n";
        // The second check corrects the first box alone; the other three keep the wrong words of
        // the first check until the third.
        QTest::newRow("right at last") << 2 << Checks{devices, {"ввод"}, actions} << QStringList{retry, retry, success}
                                       << "[ввод],[хранение],[обработка],[вывод]"
                                       << "Упражнение2. Набрано  4  балла. Использовано  3  попытки.\r\n";
        QTest::newRow("nothing typed") << 1 << Checks{{}, {}, {}} << QStringList{retry, retry, failure}
                                       << "[]!,[]!,[]!,[]!"
                                       << "Упражнение1. Набрано  0  балла. Использовано  3  попытки.\r\n";
        // A capital or a space at either end makes a word wrong, so one of four counts; the two
        // empty checks after it just use up the tries.
        QTest::newRow("nearly right") << 2 << Checks{{"Ввод", " хранение", "обработка", "вывод "}, {}, {}}
                                      << QStringList{retry, retry, failure}
                                      << "[Ввод]!,[ хранение]!,[обработка],[вывод ]!"
                                      << "Упражнение2. Набрано  1  балла. Использовано  3  попытки.\r\n";
    }

    void aRunEndsWithOneScoreLine()
    {
        QFETCH(int, exercise);
        QFETCH(QList<QStringList>, checks);
        Pupil pupil("Command6");
        pupil.choose(exercise == 1 ? "first" : "two");
        for (const QStringList& words : checks) {
            QVERIFY(!pupil.control("CmdВыход").Visible());
            fillAndCheck(pupil, exercise, words);
        }
        fillAndCheck(pupil, exercise, {}); // one check too many

        // The score line must not be in the log yet while the last message is being read.
        QCOMPARE(pupil.messages.last().logMeanwhile, "");
        QTEST(pupil.takeMessages(), "messages");
        QTEST(boxes(pupil, exercise), "boxes");
        QTEST(pupil.log(), "log");
        pupil.click("CmdВыход");
        QCOMPARE(pupil.window().windowTitle(), "содержание");
    }

    void aStartDiscardsTheRunButNotItsColours()
    {
        Pupil pupil("Command6");
        pupil.choose("first");
        fillAndCheck(pupil, 1, {"клавиатура", "диск"});
        // The box stays red while it is being corrected: its colour tells of the last check, not
        // of the text now in it.
        pupil.type("Text2", "память");
        QCOMPARE(boxes(pupil, 1), "[клавиатура],память!,!,!");

        pupil.choose("first");
        QCOMPARE(boxes(pupil, 1), ",!,!,!");
        fillAndCheck(pupil, 1, devices);
        pupil.choose("first");
        QVERIFY(!pupil.control("CmdВыход").Visible());
        fillAndCheck(pupil, 1, devices);
        // The two finished runs have a line each, at one try; the run given up after its first
        // check has none.
        QCOMPARE(pupil.log(), QString("Упражнение1. Набрано  4  балла. Использовано  1  попытки.\r\n").repeated(2));
    }

    void anOpenRunKeepsItsRightAnswersOverAVisitToTheContents()
    {
        Pupil pupil("Command6");
        pupil.choose("two");
        fillAndCheck(pupil, 2, {"ввод"});
        pupil.choose("first");
        fillAndCheck(pupil, 1, {"клавиатура", "диск", "процессор"});

        leaveAndComeBack(pupil);
        // Wrong words are wiped on the way back, though their boxes stay red.
        QCOMPARE(boxes(pupil, 1), "[клавиатура],!,[процессор],!");
        // Exercise 2 was left by starting the other one; it keeps its lock and colours but not the
        // word.
        QCOMPARE(boxes(pupil, 2), "[],!,!,!");
        fillAndCheck(pupil, 1, devices);
        QCOMPARE(pupil.log(), "Упражнение1. Набрано  4  балла. Использовано  2  попытки.\r\n");

        leaveAndComeBack(pupil);
        QCOMPARE(boxes(pupil, 1), "[],[],[],[]");
    }

    void aHeldEnterIsOneCheck()
    {
        Pupil pupil("Command6");
        pupil.choose("first");
        pupil.control<Button>("Cmd1Проверить").SetFocus();
        const auto enter = [&](QEvent::Type type, int time, bool markedAsRepeat) {
            QKeyEvent event(type, Qt::Key_Return, {}, {}, markedAsRepeat);
            event.setTimestamp(time);
            QCoreApplication::sendEvent(pupil.window().windowHandle(), &event);
        };
        enter(QEvent::KeyPress, 100, false);
        enter(QEvent::KeyPress, 700, true);
        enter(QEvent::KeyRelease, 740, false);
        // A release and a press with one timestamp are how X11 repeats a held key, here without
        // the mark, so this is no second press.
        enter(QEvent::KeyPress, 740, false);
        QCOMPARE(pupil.takeMessages(), {retry});
    }

    void showsTheRules()
    {
        Pupil pupil("Command6");
        pupil.choose("pravilo");
        QCOMPARE(pupil.messages.value(0).title, "Правила выполнения заданий");
        QCOMPARE(pupil.messages.value(0).text.size(), 271);
        QCOMPARE(pupil.messages.value(0).icon, QMessageBox::Warning);
    }
};

QTEST_MAIN(ExercisesTest)
#include "exercises_test.moc"
