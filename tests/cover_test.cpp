/*
 * Tests the cover window, where the pupil gives a name, is greeted and passes on to the contents,
 * or leaves the program. The simulated pupil answers the dialogs as its fields say, so these are
 * set before the click that opens a dialog. The checks then compare the messages shown, the
 * results log and the window that is showing.
 */
#include "tests/pupil.h"
#include "toolkit/text.h"

class CoverTest : public QObject {
    Q_OBJECT

private slots:
    void greetsAndLogsTheName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("as typed") << " аНя  Ёлкина "
                                  << " аНя  Ёлкина ";
        QTest::newRow("blanks") << "  "
                                << "  ";
        QTest::newRow("markup") << "<b>x</b>"
                                << "<b>x</b>";
        // Each control or separator character turns into one space: two for the line break, one
        // for the tab, and two for the last pair.
        QTest::newRow("forged line") << "Аня\r\nЗавал\t1\u2028\u0085."
                                     << "Аня  Завал 1  .";
        QTest::newRow("very long") << QString("я ").repeated(17'000) << QString("я ").repeated(17'000);
    }

    void greetsAndLogsTheName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        Pupil pupil;
        pupil.name = typed;
        pupil.click("Command1");

        QCOMPARE(pupil.messages.value(0).format, Qt::PlainText);
        QCOMPARE(pupil.messages.value(0).logMeanwhile, "");
        QCOMPARE(pupil.takeMessages(), {"Знакомство: Приятно познакомиться, " + name + "! Приступим к работе."});
        // One line holds the name and one the time. A line break let through from the name would
        // make a third.
        QCOMPARE(pupil.log().count("\r\n"), 2);
        QCOMPARE(pupil.log().section("\r\n", 0, 0), name);
        QCOMPARE(pupil.window().objectName(), "Formсодержание");
    }

    void cancelLogsAnEmptyNameAndTheTime()
    {
        Pupil pupil;
        pupil.name = std::nullopt;
        QDateTime moment = QDateTime::currentDateTime();
        pupil.press(Qt::Key_Return);

        QStringList possibleLogs;
        // The program stamps the log at some second between the key press and now, so each
        // candidate is listed. From 0.9 s to 1.2 s the loop tries 0.9 and 1.9, and so covers a
        // stamp in either second; without the added second it would stop after 0.9.
        for (; moment < QDateTime::currentDateTime().addSecs(1); moment = moment.addSecs(1))
            possibleLogs << "\r\n" + QString(14, ' ') + dateTimeText(moment) + "\r\n";
        QVERIFY2(possibleLogs.contains(pupil.log()), qUtf8Printable(pupil.log()));
        QVERIFY(pupil.messages.isEmpty());
        QCOMPARE(pupil.window().objectName(), "Formсодержание");
    }

    void warnsOfALostLineAndGoesOn()
    {
        Pupil pupil;
        QDir(pupil.folder.path()).removeRecursively();
        pupil.click("Command1");

        QCOMPARE(pupil.takeMessages().value(1), "Внимание: Не удалось записать результат в файл\n" +
                                                    pupil.folder.filePath("result.txt") +
                                                    "\n\nПричина: нет папки для этого файла\nСкажи об этом учителю.");
        QCOMPARE(pupil.window().objectName(), "Formсодержание");

        // The folder comes back before the window closes and the book is destroyed, so a write put
        // off until then would succeed and show in the log.
        QDir().mkpath(pupil.folder.path());
        pupil.window().close();
        pupil.book.reset();
        QCOMPARE(pupil.log(), "");
    }

    void exitsOnlyOnYes()
    {
        Pupil pupil;
        pupil.saysYes = false;
        pupil.click("Command2");
        QCOMPARE(pupil.messages.value(0).icon, QMessageBox::Question);
        QCOMPARE(pupil.messages.value(0).buttons, QStringList({"Да", "Нет"}));
        QCOMPARE(pupil.takeMessages(), {"Завершение: Вы действительно хотите выйти из программы?"});
        QVERIFY(!pupil.programEnded);

        pupil.saysYes = true;
        pupil.click("Command2");
        QVERIFY(pupil.programEnded);
        // Leaving from the cover without having given a name must not create any file.
        QVERIFY(QDir(pupil.folder.path()).isEmpty());
    }
};

QTEST_MAIN(CoverTest)
#include "cover_test.moc"
