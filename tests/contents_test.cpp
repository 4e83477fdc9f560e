/*
 * Tests the contents window through a simulated pupil: its ways into the activities and back, its
 * tab order, and the opening of the theory presentation. The theory tests replace the desktop's
 * registered applications with a temporary set, so that the outcome does not depend on what the
 * machine has installed. Each test builds its own Pupil, and the messages that the pupil was shown
 * serve as the record of what happened.
 */
#include "tests/pupil.h"

namespace {

// The only applications that the program can see are those registered here.
class Applications {
public:
    // All four variables lead to the one temporary folder, so the applications, the default
    // choices and the linked kinds of files are looked up there together.
    Applications()
    {
        for (const char* variable : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
            qputenv(variable, home.path().toUtf8());
        QFile::link("/usr/share/mime", home.filePath("mime")); // the kinds of files stay the machine's
    }

    // The command goes into the entry as it stands, so it may carry a further key after a line
    // break, as the row "launch fails" does with Path.
    void registerForSlideShows(const QByteArray& command) const
    {
        writeFile(home.filePath("applications/viewer.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + command + "\n");
        writeFile(home.filePath("mimeapps.list"),
                  "[Default Applications]\n"
                  "application/vnd.openxmlformats-officedocument.presentationml.slideshow=viewer.desktop\n");
    }

    const QTemporaryDir home;
};

const QString presentation = "Как устроен компьютер.ppsx";

} // namespace

class ContentsTest : public QObject {
    Q_OBJECT

private slots:
    void opensAnActivityAndComesBack_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("title");
        QTest::newRow("exercises") << QStringList{"Command6", "Label6"} << "Проверь себя";
        QTest::newRow("crossword") << QStringList{"Command1", "Label1"} << "Кроссворд";
        QTest::newRow("game") << QStringList{"Cmdотдохни", "Label7"} << "Разбери завал";
    }

    void opensAnActivityAndComesBack()
    {
        QFETCH(QStringList, entries);
        Pupil pupil("");
        pupil.click(entries[0]);
        QTEST(pupil.window().windowTitle(), "title");
        pupil.choose("exit");
        QCOMPARE(pupil.window().windowTitle(), "содержание");
        pupil.click(entries[1]);
        QTEST(pupil.window().windowTitle(), "title");

        QVERIFY(!pupil.programEnded);
        // The window closed here is the activity and not the contents, so closing any activity has
        // to end the program as well.
        pupil.window().close();
        QVERIFY(pupil.programEnded);
        QVERIFY(pupil.messages.isEmpty());
    }

    void tabGoesRoundTheButtons()
    {
        Pupil pupil("");
        // Picture1 stands at both ends of the list, so the test sees the focus come full circle
        // after six stops.
        for (const char* name :
             {"Picture1", "Command6", "Cmdотдохни", "Command7", "Command1", "Command2", "Picture1"}) {
            QCOMPARE(pupil.focusedControl(), name);
            pupil.press(Qt::Key_Tab);
        }
    }

    void opensTheTheoryOnYesWithoutWaitingForIt()
    {
        Pupil pupil("");

        // The viewer notes what it was given and then runs for as long as that note exists.
        const Applications applications;
        const QString viewer = applications.home.filePath("viewer");
        const QString note = viewer + ".note";
        // The script is run by sh, so $0 is its own path and $1 the presentation. It appends to
        // the note, so a second launch would leave "slidesslides". Its loop ends when the
        // temporary folder is removed along with the note.
        writeFile(viewer, R"(cat "$1" >>"$0.note"; while [ -e "$0.note" ]; do sleep 0.1; done)");
        applications.registerForSlideShows("sh " + viewer.toUtf8() + " %f");

        // While the file is missing, any attempt to open it would show as a warning.
        pupil.saysYes = false;
        pupil.click("Command2");
        pupil.click("OLE1");

        writeFile(pupil.folder.filePath(presentation), "slides");
        pupil.saysYes = true;
        pupil.click("Label2");

        // The viewer is a separate process and writes in its own time, so the note is polled. The
        // checks below run while the viewer is still open, which a program that waited for it
        // could not reach.
        QTRY_COMPARE(readLog(note), "slides");
        const QString question = "Переход к изучению теории: Всё об устройствах компьютера можно прочесть в учебнике "
                                 "5 класса Квенторовой, параграф <<Как устроен компьютер>>, стр. 65-68 или выполнить "
                                 "просмотр презентации. Будем смотреть презентацию?";
        // The question has to appear twice and nothing else with it, so a warning from any of the
        // three clicks fails here.
        QCOMPARE(pupil.takeMessages(), QStringList(2, question));
        QCOMPARE(pupil.window().windowTitle(), "содержание");
    }

    void warnsWhenTheTheoryDoesNotOpen_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("reason");
        // Each row breaks one link of the chain: the file, the registration, the program it names,
        // or the folder to start it in. The last three have to give the pupil the same reason.
        QTest::newRow("no file") << false << QByteArray("true %f") << "такого файла нет";
        QTest::newRow("no application") << true << QByteArray() << "не найдена программа";
        QTest::newRow("application removed") << true << QByteArray("/no/such/viewer %f") << "не найдена программа";
        QTest::newRow("launch fails") << true << QByteArray("true %f\nPath=/no/such/folder") << "не найдена программа";
    }

    void warnsWhenTheTheoryDoesNotOpen()
    {
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, command);
        QFETCH(QString, reason);
        Pupil pupil("");
        const Applications applications;
        if (fileExists)
            writeFile(pupil.folder.filePath(presentation), "slides");
        if (!command.isEmpty())
            applications.registerForSlideShows(command);

        pupil.click("Command2");
        // The question comes first and the warning second. If there is no second message, value
        // gives an empty text and the check below fails without reading past the end.
        const QString warning = pupil.takeMessages().value(1);
        QVERIFY2(warning.contains(pupil.folder.filePath(presentation)) && warning.contains(reason),
                 qUtf8Printable(warning));
    }
};

QTEST_MAIN(ContentsTest)
#include "contents_test.moc"
