/*
 * Checks where keys go and how often they act: hidden controls and windows take none, a held key
 * answers a message once, and a text box takes its repeats. Finger sends key events straight to
 * the QWindow of a window with timestamps of its own, while Pupil supplies the windows, the menu
 * choices and the messages that are counted. The clock of a Finger runs on across its calls, so
 * one Finger has to play one key from its press to its release.
 */
#include "tests/pupil.h"

#include <QApplication>

namespace {

// Sends a window the events of one key the way X11 does, by a clock of its own.
struct Finger {
    void down() { send(QEvent::KeyPress, ++time, false); }
    void up() { send(QEvent::KeyRelease, ++time, false); }

    void repeatThrice()
    {
        // A repeat is a release and a press at the same time, whereas up() and down() each move
        // the clock on. hold() presses at 1, repeats at 2, 3 and 4 and lets go at 5, so the next
        // press comes at 6. When marksRepeats is false, the shared time is the one sign of a
        // repeat.
        for (int count = 0; count < 3; ++count) {
            send(QEvent::KeyRelease, ++time, marksRepeats);
            send(QEvent::KeyPress, time, marksRepeats);
        }
    }

    void hold()
    {
        down();
        repeatThrice();
        up();
    }

    void send(QEvent::Type type, int at, bool marked) const
    {
        QCoreApplication::processEvents(); // a window that has just been shown gets the focus
        QKeyEvent event(type, key, {}, text, marked);
        event.setTimestamp(at);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }

    // Tests fill these fields by position, so their order counts.
    QWidget& window;
    Qt::Key key;
    QString text = {};
    bool marksRepeats = false;
    int time = 0;
};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void aHiddenControlTakesNoKey_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("lastStep");
        QTest::newRow("exercises entered") << "Command6" << QString();
        QTest::newRow("crossword entered") << "Command1" << QString();
        QTest::newRow("right answer") << "Command1" << QString("Cmdпроверить");
        QTest::newRow("begun anew") << "Command1" << QString("beginnew");
    }

    void aHiddenControlTakesNoKey()
    {
        QFETCH(QString, entry);
        QFETCH(QString, lastStep);
        Pupil pupil(entry);
        QCoreApplication::processEvents();
        if (!lastStep.isEmpty()) {
            pupil.click("Label5вопрос_гор");
            pupil.type("Textответ", "мышь");
            // Both steps put away the answer box that has just been typed in, so the keys below
            // must find nothing to act on.
            lastStep == "beginnew" ? pupil.choose(lastStep) : pupil.click(lastStep);
        }

        pupil.press(Qt::Key_Return);
        pupil.press(Qt::Key_Space);
        QCOMPARE(pupil.takeMessages(), QStringList());
        for (const auto* edit : pupil.window().findChildren<QLineEdit*>())
            QCOMPARE(edit->text(), "");
        QCOMPARE(pupil.focusedControl(), "");
    }

    void aHiddenWindowTakesNoKey()
    {
        Pupil pupil;
        // Bound while the cover shows, so the second hold goes to the cover too, though it has
        // gone by then.
        Finger enter{pupil.window(), Qt::Key_Return};
        enter.hold();
        enter.hold(); // was already on its way when the cover went
        QCOMPARE(pupil.messages.size(), 1);
    }

    void aHeldKeyAnswersOnceAndAFreshPressAtOnce_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("marked");
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
            for (const bool marked : {true, false})
                QTest::addRow("%s, %s", qPrintable(QKeySequence(key).toString()), marked ? "marked" : "unmarked")
                    << key << marked;
        }
    }

    void aHeldKeyAnswersOnceAndAFreshPressAtOnce()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, marked);
        const KeyFilter filter;
        QMessageBox message(QMessageBox::Warning, "One of many", "", QMessageBox::Ok);
        int answers = 0;
        // Shown again at once, the box stands before a key that is still down, so a repeat let
        // through would answer it and make the count more than 1.
        connect(&message, &QDialog::finished, [&] {
            ++answers;
            message.show();
        });
        message.show();

        Finger finger{.window = message, .key = key, .marksRepeats = marked};
        finger.hold();
        QCOMPARE(answers, 1);
        finger.hold();
        QCOMPARE(answers, 2);
    }

    void aKeyLetGoInAnotherProgramActsAgain()
    {
        Pupil pupil;
        pupil.saysYes = false;
        pupil.press(Qt::Key_Tab);
        Finger enter{.window = pupil.window(), .key = Qt::Key_Return, .marksRepeats = true};
        enter.down();
        enter.repeatThrice();

        // Stands for a release that another program got, so up() is not called. After it even a
        // press marked as a repeat is a new one and brings a second message.
        QEvent deactivation(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivation);
        enter.send(QEvent::KeyPress, 5000, true);
        QCOMPARE(pupil.messages.size(), 2);
    }

    void keysRepeatInATextBoxButNotASpaceThatBeganOnAButton()
    {
        Pupil pupil("Command6");
        pupil.choose("first");
        pupil.control<Button>("Cmd1Проверить").SetFocus();
        Finger space{pupil.window(), Qt::Key_Space, " "};
        space.down();
        // Moves the focus to Text1 with the space still down; its repeats must type nothing there.
        pupil.choose("first");
        space.repeatThrice();
        space.up();

        // Each hold acts four times: "ффффииии" is typed, Left goes back over the four "и",
        // Backspace removes the four "ф", and the fresh space puts four spaces in front.
        Finger{pupil.window(), Qt::Key_A, "ф"}.hold();
        Finger{pupil.window(), Qt::Key_B, "и"}.hold();
        Finger{pupil.window(), Qt::Key_Left}.hold();
        Finger{pupil.window(), Qt::Key_Backspace}.hold();
        space.hold();
        QCOMPARE(pupil.control<TextBox>("Text1").Text(), "    ииии");
    }

    void anExerciseStartedByKeysTakesTyping()
    {
        Pupil pupil("Command6");
        for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_Down, Qt::Key_Return, Qt::Key_1})
            pupil.press(key);
        QCOMPARE(pupil.control<TextBox>("Text1").Text(), "1");
    }

    void aWindowEnteredAgainHasTheFocusWhereItWasLeft()
    {
        Pupil pupil("Command1");
        pupil.click("Label5вопрос_гор");
        Form& crossword = pupil.window();
        pupil.choose("exit");
        QApplication::setActiveWindow(&crossword); // as X11 does when the menu lets go of the keyboard

        pupil.click("Command1");
        pupil.press(Qt::Key_1);
        QCOMPARE(pupil.control<TextBox>("Textответ").Text(), "1");
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
