/*
 * Tests the crossword through a simulated pupil who picks questions, types answers and presses the
 * button. The table of words drives the tests: it names the spot to click, the heading and clue to
 * expect, and the answer. Two helpers turn the state of the window into one string each, grid for
 * the letters and screen for the visible controls, so that one comparison covers the whole window.
 * The tests follow a pass from the cover to the praise, and then what leaving and starting again
 * keep or drop.
 */
#include "tests/pupil.h"

namespace {

struct Word {
    // The name of the control to click. grid also derives the names of the answer cells from it,
    // so both must follow one pattern.
    QString hotSpot;
    QString heading;
    QString clue; // a telling part of the question
    QString answer;
};

// The tests pick words by position, such as words[6] for the last, and the strings expected from
// grid follow this order.
const QList<Word> words{
    {"Label1вопрос_вер", "1 по вертикали", "сложные чертежы", "плоттер"},
    {"Label2вопрос_вер", "2 по вертикали", "устройств вывода", "принтер"},
    {"Label2вопрос_гор", "2 по горизонтали", "у каждого компьютера", "процессор"},
    {"Label3вопрос_гор", "3 по горизонтали", "устройств ввода", "клавиатура"},
    {"Label4вопрос_вер", "4 по вертикали", "телефонную сеть", "модем"},
    {"Label4вопрос_гор", "4 по горизонтали", "телевизор", "монитор"},
    {"Label5вопрос_гор", "5 по горизонтали", "управлять курсором", "мышь"},
};

const QString mistake = "Результат: Ошибка. Попробуй еще раз!";
const QString praise = "Результат: Молодец! Ты справился с кроссвордом!";
const QString completionLine = " Кроссворд выполнен. \r\n";

void answer(Pupil& pupil, const QString& text)
{
    pupil.type("Textответ", text);
    pupil.click("Cmdпроверить");
}

void solve(Pupil& pupil, const QList<Word>& some)
{
    for (const Word& word : some) {
        pupil.click(word.hotSpot);
        answer(pupil, word.answer);
    }
}

// The letters in the cells of all seven words, with commas between the words.
QString grid(const Pupil& pupil)
{
    QStringList written;
    for (const Word& word : words) {
        // "Label1вопрос_вер" becomes "Label1ответ_вер(0)" and so on, one cell for each letter of
        // the answer. Words have cells of their own, so solving the first gives "плоттер,,,,,,".
        const QString cell = QString(word.hotSpot).replace("вопрос", "ответ") + "(%1)";
        written << "";
        for (int index = 0; index < word.answer.size(); ++index)
            written.last() += pupil.control<Label>(cell.arg(index)).Caption();
    }
    return written.join(',');
}

// The visible controls, less the emblem, the heading, the cells and the hot spots, which always are.
QString screen(const Pupil& pupil)
{
    // The pattern takes out names that begin with Image1 or with Label and a digit from 1 to 5.
    // Labelвопрос and Labelответ have no digit there and stay, and simplified closes the gaps left
    // behind.
    return pupil.visibleControls().remove(QRegularExpression(R"(\b(Image1|Label[1-5])\S*)")).simplified();
}

void leaveAndComeBack(Pupil& pupil)
{
    pupil.choose("exit");
    pupil.click("Command1");
}

} // namespace

class CrosswordTest : public QObject {
    Q_OBJECT

private slots:
    void sevenRightAnswersFillTheGridAndTheLog()
    {
        Pupil pupil("Command1");
        QCOMPARE(screen(pupil), "Imgобложка");
        // Until the page is opened, the cells of the fifth and the seventh word, модем and мышь,
        // hold a letter each. The click on the cover clears them.
        QCOMPARE(grid(pupil), ",,,,м,,м");
        pupil.click("Imgобложка");
        QCOMPARE(grid(pupil), ",,,,,,");

        for (const Word& word : words) {
            // Checked before each word, so praise that came before the seventh answer would fail
            // here.
            QVERIFY(pupil.messages.isEmpty());
            QCOMPARE(screen(pupil), "Imgстраница1 Labelвопрос Text1");
            pupil.click(word.hotSpot);
            QCOMPARE(screen(pupil), "Cmdпроверить Imgстраница1 Labelответ Text1 Textответ");
            QCOMPARE(pupil.focusedControl(), "Textответ");
            QCOMPARE(pupil.control<Label>("Label1").Caption(), word.heading);
            QVERIFY(pupil.control<TextBox>("Text1").Text().contains(word.clue));

            answer(pupil, word.answer);
            pupil.click(word.hotSpot); // a solved question cannot be picked
            QCOMPARE(pupil.control<Label>("Label1").Caption() + pupil.control<TextBox>("Text1").Text(), "");
        }
        QCOMPARE(grid(pupil), "плоттер,принтер,процессор,клавиатура,модем,монитор,мышь");
        QCOMPARE(pupil.messages.value(0).logMeanwhile, "");
        QCOMPARE(pupil.takeMessages(), {praise});
        QCOMPARE(pupil.log(), completionLine);
    }

    void takesOnlyTheExactWordAndOnlyByTheButton()
    {
        Pupil pupil("Command1");
        pupil.click("Imgобложка");
        pupil.click(words[0].hotSpot);
        // Case and a trailing space count, and so does the question: "принтер" is a right answer,
        // but to another one. A wrong answer stays in the box.
        for (const char* wrong : {"", "Плоттер", "плоттер ", "принтер"}) {
            answer(pupil, wrong);
            QCOMPARE(pupil.takeMessages(), {mistake});
            QCOMPARE(pupil.control<TextBox>("Textответ").Text(), wrong);
        }

        pupil.click(words[1].hotSpot);
        QCOMPARE(pupil.control<TextBox>("Textответ").Text(), "");
        pupil.type("Textответ", "принтер");
        // Return in the answer box must not check the word, although the text is right. The same
        // text counts once the button is clicked.
        pupil.press(Qt::Key_Return);
        QCOMPARE(grid(pupil), ",,,,,,");
        pupil.click("Cmdпроверить");
        QCOMPARE(grid(pupil), ",принтер,,,,,");
    }

    void everyPassCountsFromNothing_data()
    {
        QTest::addColumn<int>("solvedBefore");
        QTest::newRow("after half a pass") << 4;
        QTest::newRow("after a whole pass") << 7;
    }

    void everyPassCountsFromNothing()
    {
        QFETCH(int, solvedBefore);
        Pupil pupil("Command1");
        pupil.click("Imgобложка");
        solve(pupil, words.first(solvedBefore));
        const QString logBefore = pupil.log();
        pupil.takeMessages();

        leaveAndComeBack(pupil);
        pupil.clickAt({300, 200});
        pupil.click(words[0].hotSpot);
        answer(pupil, "нет");
        // The wrong answer before this must not count, and neither may the earlier pass. Had its
        // four answers been kept, the third one here would make seven and bring the praise too
        // early.
        solve(pupil, words.first(6));
        QCOMPARE(pupil.takeMessages(), {mistake});
        solve(pupil, words.last(1));
        QCOMPARE(pupil.takeMessages(), {praise});
        // The new pass adds exactly one completion line, whether or not the earlier pass had
        // already written its own.
        QCOMPARE(pupil.log(), logBefore + completionLine);
    }

    void anOpenQuestionOutlivesLeavingButNotBeginningAnew()
    {
        Pupil pupil("Command1");
        pupil.click("Imgобложка");
        solve(pupil, words.first(1));
        pupil.click(words[6].hotSpot);

        leaveAndComeBack(pupil);
        // Coming back shows the cover again, with the answer box of the open question over it. The
        // letters of the old pass are still in their cells.
        QCOMPARE(screen(pupil), "Cmdпроверить Imgобложка Labelответ Textответ");
        QCOMPARE(grid(pupil), "плоттер,,,,,,");
        // Opening the page clears the old letters but keeps the open question, so the answer typed
        // next still goes to the last word.
        pupil.clickAt({300, 200});
        answer(pupil, "мышь");
        QCOMPARE(grid(pupil), ",,,,,,мышь");

        pupil.click(words[0].hotSpot);
        // Beginning anew goes further than leaving: it closes the open question as well as
        // clearing the cells.
        pupil.choose("beginnew");
        QCOMPARE(screen(pupil), "Imgобложка");
        QCOMPARE(grid(pupil), ",,,,,,");

        pupil.click(words[0].hotSpot); // the hot spots lie over the cover too
        QCOMPARE(screen(pupil), "Cmdпроверить Imgобложка Labelответ Textответ");
    }

    void showsTheRules()
    {
        Pupil pupil("Command1");
        pupil.choose("pravilo");
        QCOMPARE(pupil.messages.value(0).title, "Правила работы");
        QCOMPARE(pupil.messages.value(0).text.size(), 165);
    }

    void everyQuestionFitsTheBandAndEveryLetterItsSquare()
    {
        Pupil pupil("Command1");
        pupil.click("Imgобложка");
        const QImage empty = pupil.screenshot();

        const auto* band = pupil.window().findChild<QLineEdit*>("Text1");
        for (const Word& word : words) {
            pupil.click(word.hotSpot);
            // The text has to be narrower than the band by more than 8 pixels, measured in the
            // band's own font.
            QVERIFY2(band->fontMetrics().horizontalAdvance(band->text()) < band->width() - 8,
                     qUtf8Printable(word.answer));
            answer(pupil, word.answer);
        }

        const QImage full = pupil.screenshot();
        // Without a difference between the two pictures the loop below would pass with nothing
        // checked.
        QVERIFY(full != empty);
        for (int y = 0; y < full.height(); ++y) {
            for (int x = 0; x < full.width(); ++x) {
                // A pixel that changed must have been light before, at a grey of 200 or more. A
                // letter on a white square of 255 passes, while one that touches a dark grid line
                // fails.
                if (full.pixel(x, y) != empty.pixel(x, y) && qGray(empty.pixel(x, y)) < 200)
                    QFAIL(qPrintable(QString("A letter is off the white at %1, %2").arg(x).arg(y)));
            }
        }
    }
};

QTEST_MAIN(CrosswordTest)
#include "crossword_test.moc"
