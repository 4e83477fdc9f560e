#include "tests/pupil.h"

#include <QTimer>

namespace {

QString turned(const QString& text, int steps)
{
    return text.mid(steps) + text.left(steps);
}

// Starts the marquee of the showing window, does one deed after each of its steps and then closes the window.
void afterEachStep(Pupil& pupil, QList<Handler> deeds)
{
    deeds << [&] { pupil.window().close(); };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { deeds.takeFirst()(); });
    timer.start(1);
    pupil.choose("aboutProgramme");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // comes back when the marquee has ended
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

        afterEachStep(pupil, {
                                 [&] {
                                     expect(true, 1);
                                     pupil.clickAt({100, 10});
                                 },
                                 [&] {
                                     expect(false, 2);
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
                                     expect(true, 5);
                                 },
                                 [&] { pupil.choose("exit"); },
                                 [&] {
                                     pupil.click("Command6");
                                     expect(false, 7);
                                 },
                             });
    }

    void turnsOnlyTheLabelChosenLast()
    {
        Pupil pupil("Command1");
        const Label& crossword = pupil.control<Label>("Label8");
        afterEachStep(pupil, {
                                 [&] { pupil.choose("beginnew"); },
                                 [&] {
                                     QCOMPARE(crossword.Caption(), turned(credit::crosswordMarquee, 2));
                                     pupil.choose("exit");
                                     pupil.click("Command6");
                                     pupil.choose("aboutProgramme");
                                 },
                                 [&] {
                                     QCOMPARE(pupil.control<Label>("Label8").Caption(),
                                              turned(credit::exercisesMarquee, 1));
                                     QCOMPARE(crossword.Caption(), turned(credit::crosswordMarquee, 2));
                                     pupil.choose("exit");
                                     pupil.click("Command1");
                                     pupil.choose("beginnew");
                                 },
                                 [&] {
                                     QCOMPARE(crossword.Caption(), "");
                                     pupil.choose("aboutProgramme");
                                 },
                                 [&] {
                                     QCOMPARE(crossword.Caption(), turned(credit::crosswordMarquee, 1));
                                     pupil.click("Imgобложка");
                                 },
                                 [&] { QVERIFY(!crossword.Visible()); },
                             });
    }

    void choosingItAgainDoesNotGrowTheStack()
    {
        Pupil pupil("Command6");
        QSet<void*> depths;
        afterEachStep(pupil, QList<Handler>(5, [&] {
                          depths << __builtin_frame_address(0);
                          pupil.choose("aboutProgramme");
                      }));
        QCOMPARE(depths.size(), 1);
    }
};

QTEST_MAIN(MarqueeTest)
#include "marquee_test.moc"
