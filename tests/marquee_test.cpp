/*
 * Checks the turning credit line in Label8 of the exercises and crossword windows: when it turns,
 * shows, starts over and stops. afterEachStep starts it and runs a list of deeds, one for each
 * step, so a deed's place in the list is the number of steps the caption has turned by then,
 * unless the marquee was started anew in between. A caption is checked as its starting text turned
 * by that number.
 */
#include "tests/pupil.h"

#include <QTimer>

namespace {

QString turned(const QString& text, int steps)
{
    // turned("abcd", 1) is "bcda"; steps may run from 0 to the length of the text.
    return text.mid(steps) + text.left(steps);
}

// Starts the marquee of the showing window, does one deed after each of its steps and then closes the window.
void afterEachStep(Pupil& pupil, QList<Handler> deeds)
{
    // Comes last because closing the window ends the marquee, which lets the call below come back.
    deeds << [&] { pupil.window().close(); };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { deeds.takeFirst()(); });
    timer.start(1);
    pupil.choose("aboutProgramme");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // comes back when the marquee has ended
    // A marquee that ended early would leave deeds undone.
    QVERIFY(deeds.isEmpty());
}

} // namespace

class MarqueeTest : public QObject {
    Q_OBJECT

private slots:
    void creditLinesHaveTheirLengths()
    {
        QCOMPARE(credit::aboutMessage.size(), 107);
        QCOMPARE(credit::exercisesMarquee.size(), 194);
        QCOMPARE(credit::exercisesMarquee.indexOf("Учебное пособие по информатике. "), 89);
        QCOMPARE(credit::crosswordMarquee, QString(89, ' ') + credit::aboutMessage + QString(19, ' '));
    }

    void turnsOnUnseenAndStandsStillForAMessage()
    {
        Pupil pupil("Command6");
        pupil.choose("first");
        const Label& label = pupil.control<Label>("Label8");
        const auto expect = [&](bool visible, int steps) {
            QCOMPARE(label.Visible(), visible);
            QCOMPARE(label.Caption(), turned(credit::exercisesMarquee, steps));
        };
        pupil.whileReading = [] { QTest::qWait(300); }; // time for several steps

        const QList<Handler> deeds{
            [&] {
                expect(true, 1);
                pupil.clickAt({100, 10});
            },
            [&] {
                expect(false, 2);
                // Hiding does not stop the turning, so choosing it again goes on at 3 and does not
                // begin at 1.
                pupil.choose("aboutProgramme");
            },
            [&] {
                expect(true, 3);
                pupil.clickAt({20, 200});
            },
            [&] {
                expect(false, 4);
                pupil.choose("aboutProgramme");
            },
            [&] {
                pupil.choose("pravilo");
                // The message stood for 300 milliseconds, yet the count is still the 5 of this
                // deed: no step was made meanwhile.
                expect(true, 5);
            },
            [&] { pupil.choose("exit"); },
            [&] {
                pupil.click("Command6");
                expect(false, 7);
            },
        };
        afterEachStep(pupil, deeds);
    }

    void turnsOnlyTheLabelChosenLast()
    {
        Pupil pupil("Command1");
        const Label& crossword = pupil.control<Label>("Label8");
        const QList<Handler> deeds{
            [&] { pupil.choose("beginnew"); },
            [&] {
                QCOMPARE(crossword.Caption(), turned(credit::crosswordMarquee, 2));
                pupil.choose("exit");
                pupil.click("Command6");
                pupil.choose("aboutProgramme");
            },
            [&] {
                QCOMPARE(pupil.control<Label>("Label8").Caption(), turned(credit::exercisesMarquee, 1));
                // The crossword's label stays at 2 while the other one turns.
                QCOMPARE(crossword.Caption(), turned(credit::crosswordMarquee, 2));
                pupil.choose("exit");
                pupil.click("Command1");
                pupil.choose("beginnew");
            },
            [&] {
                // beginnew left the caption alone while it was turning, as the 2 above shows, but
                // empties it now that it has stopped.
                QCOMPARE(crossword.Caption(), "");
                pupil.choose("aboutProgramme");
            },
            [&] {
                QCOMPARE(crossword.Caption(), turned(credit::crosswordMarquee, 1));
                pupil.clickAt({100, 10});
            },
            [&] {
                QVERIFY(!crossword.Visible());
                pupil.choose("aboutProgramme");
                pupil.click("Imgобложка");
            },
            [&] { QVERIFY(!crossword.Visible()); },
        };
        afterEachStep(pupil, deeds);
    }

    void choosingItAgainDoesNotGrowTheStack()
    {
        Pupil pupil("Command6");
        QSet<void*> depths;
        const Handler chooseAgain = [&] {
            // Each choice is made from inside the running marquee. Were the new one nested in the
            // old, the frame address would differ each time; one value for five choices shows that
            // the stack is back at the same depth.
            depths << __builtin_frame_address(0);
            pupil.choose("aboutProgramme");
        };
        afterEachStep(pupil, QList<Handler>(5, chooseAgain));
        QCOMPARE(depths.size(), 1);
    }
};

QTEST_MAIN(MarqueeTest)
#include "marquee_test.moc"
