/*
 * Checks how ResultsLog appends lines, keeps those it could not write and reports failures, and
 * how text and dates are put into their written form. init() gives each test a fresh folder, and
 * an append that returns nothing has succeeded. Failures are brought about from outside: a folder
 * in the file's place, a limit on file size, or the close() below, which fails once when its flag
 * is set.
 */
#include "tests/pupil.h"
#include "toolkit/text.h"

#include <QStringDecoder>

#include <csignal>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool nextCloseFails = false;

} // namespace

// Stands in for the C library's, since only a network drive fails on closing.
extern "C" int close(int descriptor)
{
    // The descriptor is really closed in either case; only the reported result is false.
    const auto result = static_cast<int>(syscall(SYS_close, descriptor));
    // The exchange resets the flag, so one setting spoils one close.
    if (!std::exchange(nextCloseFails, false))
        return result;
    errno = EIO;
    return -1;
}

class ResultsLogTest : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> folder;
    QString path;

private slots:
    // emplace() destroys the previous folder with its files before it makes the next.
    void init() { path = folder.emplace().filePath("result.txt"); }

    void appendsToWhatIsThereEvenInMidLine()
    {
        writeFile(path, "old\r\nopen");
        QVERIFY(!ResultsLog(path).append({" Ёж ", ""}));
        QVERIFY(!ResultsLog(path).append({"é中😀"}));
        // The first line joins the unfinished "open", the empty string becomes a blank line, and
        // each character outside the code page becomes one question mark, even the emoji with its
        // two UTF-16 units.
        QCOMPARE(readLog(path), "old\r\nopen Ёж \r\n\r\n???\r\n");
    }

    void encodesTheWholeCodePage()
    {
        QByteArray bytes;
        for (int byte = 0x20; byte <= 0xFF; ++byte) {
            // windows-1251 assigns no character to 0x98, so that byte could not survive the round
            // trip.
            if (byte != 0x98)
                bytes += static_cast<char>(byte);
        }
        QCOMPARE(toWindows1251(QStringDecoder("windows-1251")(bytes)), bytes);
    }

    void keepsLinesUntilTheFileOpens()
    {
        // The folder is missing, so the append must fail without creating it. Its two lines wait,
        // "первая" joins them, and the first append that succeeds writes all four in order.
        ResultsLog log(folder->filePath("Zelvarin/result.txt"));
        QCOMPARE(log.append({"Аня", "дата"}).value_or(""), "нет папки для этого файла");
        QVERIFY(QDir(folder->path()).isEmpty());

        // A folder in the file's place stops even root, whom a read-only file does not.
        QDir().mkpath(log.path);
        QVERIFY(log.append({"первая"}).value_or("").startsWith("файл не открывается"));

        // Removes only the folder in the file's place; its parent stays, so the file can now be
        // created.
        QDir().rmdir(log.path);
        QVERIFY(!log.append({"вторая"}));
        QVERIFY(!log.append({"третья"}));
        QCOMPARE(readLog(log.path), "Аня\r\nдата\r\nпервая\r\nвторая\r\nтретья\r\n");
    }

    void finishesALineThatAFullDiskCutShort()
    {
        writeFile(path, "old\r\n");
        ResultsLog log(path);

        // Writing past the limit raises this signal, which would end the process. Ignored, it
        // leaves the write to fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // "old" and its line break take 5 of the 8 bytes, which leaves 3 for "пер". The hard limit
        // is kept, so that the soft one can be raised again.
        const rlimit full{8, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const auto first = log.append({"первая"});
        const auto second = log.append({"вторая"});
        // Restored before the checks, as a failed check returns at once and would leave the limit
        // on.
        setrlimit(RLIMIT_FSIZE, &usual);

        QVERIFY(first && second);
        QCOMPARE(readLog(path), "old\r\nпер");
        QVERIFY(!log.append({"третья"}));
        QCOMPARE(readLog(path), "old\r\nпервая\r\nвторая\r\nтретья\r\n");
    }

    void reportsAFailedCloseAndRepeatsNothing()
    {
        ResultsLog log(path);
        // Set just before the append, since the next close in the process uses it up, whatever it
        // closes.
        nextCloseFails = true;
        QVERIFY(log.append({"первая"}).value_or("").startsWith("файл не удалось сохранить"));
        // The bytes had arrived although the close failed, so the line must not be written a
        // second time.
        QVERIFY(!log.append({"вторая"}));
        QCOMPARE(readLog(path), "первая\r\nвторая\r\n");
    }

    void writesTheRegionalDateAndTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("Russian") << "ru_RU" << QTime(14, 5, 9) << "01.09.2026 14:05:09";
        QTest::newRow("American") << "en_US" << QTime(14, 5, 9) << "9/1/26 2:05:09 PM";
        QTest::newRow("zone in brackets") << "es_ES" << QTime(14, 5, 9) << "1/9/26 14:05:09";
        // At midnight only the date is written, and 400 milliseconds do not count as a time; one
        // second past, the time appears.
        QTest::newRow("midnight") << "ru_RU" << QTime(0, 0, 0, 400) << "01.09.2026";
        QTest::newRow("after midnight") << "ru_RU" << QTime(0, 0, 1) << "01.09.2026 00:00:01";
    }

    void writesTheRegionalDateAndTime()
    {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QTEST(dateTimeText({QDate(2026, 9, 1), time}, QLocale(locale)), "text");
    }
};

QTEST_GUILESS_MAIN(ResultsLogTest)
#include "results_log_test.moc"
