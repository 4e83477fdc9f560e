/*
 * Plays the sorting game with the mouse, as a pupil would, and checks where pictures land, what
 * shows and what is logged. The two tables hold a full solution of each level, which play()
 * carries out drag by drag and the tests cut up, repeat or mix with wrong drops. Starting places
 * are random, so tests read them from the controls, while the slots in the pockets are fixed.
 */
#include "tests/pupil.h"

namespace {

// The slot is where the picture's top left corner must come to rest, in twips.
struct Move {
    QString picture;
    QString pocket;
    QPoint slot;
};

// Top-most picture first, so that each lies free when its turn comes.
const QList<Move> firstLevel{
    {"Image1(2)", "Label5", {9000, 7000}},
    {"Image1(3)", "Label5", {12000, 7500}},
    {"Image1(1)", "Label4", {480, 7000}},
    {"Image1(0)", "Label4", {3000, 7500}},
};
// Eleven pictures: five for Label1, two for Label2 and four for Label3.
const QList<Move> secondLevel{
    {"Image2(10)", "Label3", {10500, 8500}}, {"Image2(2)", "Label2", {5500, 7300}},
    {"Image2(6)", "Label3", {12100, 8000}},  {"Image2(0)", "Label1", {350, 9300}},
    {"Image2(7)", "Label3", {10500, 7200}},  {"Image2(9)", "Label3", {11700, 7000}},
    {"Image2(8)", "Label1", {2300, 8300}},   {"Image2(5)", "Label1", {800, 8000}},
    {"Image2(4)", "Label1", {1700, 6800}},   {"Image2(3)", "Label2", {7000, 7000}},
    {"Image2(1)", "Label1", {250, 7000}},
};

const QString firstLevelLine = "Завал сложности 1, разобран.\r\n";

// In twips, to compare exactly with a slot; area() would give pixels.
QPoint placeOf(const Control& control)
{
    return {control.Left(), control.Top()};
}

// Drops on the pocket's caption, which no picture covers.
void dragInto(Pupil& pupil, const QString& picture, const QString& pocket)
{
    // The pointer decides which pocket gets the drop, not the picture's outline, so a point 20
    // pixels inside the pocket's corner is enough.
    pupil.drag(pupil.control(picture).area().center(), pupil.control(pocket).area().topLeft() + QPoint(20, 20));
}

// Does not check that a drop was accepted, so tests can also use it for moves that should change
// nothing.
void play(Pupil& pupil, const QList<Move>& moves)
{
    for (const Move& move : moves)
        dragInto(pupil, move.picture, move.pocket);
}

} // namespace

class SortingGameTest : public QObject {
    Q_OBJECT

private slots:
    // The pockets column names every pocket of the level, so that the wrong ones can be tried as
    // well.
    void eachPictureGoesOnlyIntoItsPocket_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QList<Move>>("moves");
        QTest::addColumn<QStringList>("pockets");
        QTest::addColumn<QString>("log");
        QTest::newRow("level 1") << "first" << firstLevel << QStringList{"Label4", "Label5"} << firstLevelLine;
        QTest::newRow("level 2") << "two" << secondLevel << QStringList{"Label1", "Label2", "Label3"}
                                 << "Завал сложности 2, разобран.\r\n";
    }

    // Each picture is first dropped on all the wrong pockets and must stay put, then on its own,
    // where it must snap to its slot. Image4 and the log line may appear only after the last
    // picture.
    void eachPictureGoesOnlyIntoItsPocket()
    {
        QFETCH(QString, menuItem);
        QFETCH(QList<Move>, moves);
        QFETCH(QStringList, pockets);
        Pupil pupil("Cmdотдохни");
        pupil.choose(menuItem);

        for (const Move& move : moves) {
            QVERIFY(!pupil.control("Image4").Visible() && pupil.log().isEmpty());
            const Control& picture = pupil.control(move.picture);
            // Read after the level was chosen, since that scatters the pictures.
            const QPoint start = placeOf(picture);
            for (const QString& pocket : pockets) {
                if (pocket != move.pocket)
                    dragInto(pupil, move.picture, pocket);
            }
            QCOMPARE(placeOf(picture), start);

            dragInto(pupil, move.picture, move.pocket);
            QCOMPARE(placeOf(picture), move.slot);
            // Later drops aim at the caption. A picture lying over it would become the target and
            // the pocket would get nothing.
            QVERIFY2(!picture.area().intersects(pupil.control<Label>(move.pocket).captionArea()),
                     qPrintable(move.picture + " covers the caption"));
        }
        QVERIFY(pupil.control("Image4").Visible());
        QTEST(pupil.log(), "log");
    }

    void aLevelIsLoggedOnceForEachStart()
    {
        Pupil pupil("Cmdотдохни");
        pupil.choose("first");
        // The level has four pictures, so a game that merely counted good drops would take four
        // drops of the same one for a finished level.
        play(pupil, QList<Move>(4, firstLevel[0]));
        QCOMPARE(pupil.log(), "");

        play(pupil, firstLevel);
        // Neither a second round nor a wrong drop after the end may add another line.
        play(pupil, firstLevel);
        dragInto(pupil, "Image1(2)", "Label4");
        QCOMPARE(pupil.log(), firstLevelLine);

        pupil.choose("first");
        // Three of the four pictures are placed, then the game is left and entered again. The last
        // one alone must finish the level, so progress outlives the visit.
        play(pupil, firstLevel.first(3));
        pupil.choose("exit");
        pupil.click("Cmdотдохни");
        QVERIFY(!pupil.control("Image4").Visible());
        play(pupil, firstLevel.last(1));
        QCOMPARE(pupil.log(), firstLevelLine + firstLevelLine);
    }

    void theMenuDecidesWhatShows()
    {
        Pupil pupil("Cmdотдохни");
        pupil.choose("StartedNew");
        QCOMPARE(pupil.visibleControls(), "Image3 Label6");
        pupil.choose("two");
        // Switching levels must leave nothing of the second one on show.
        pupil.choose("first");
        QCOMPARE(pupil.visibleControls(), "Image1(0) Image1(1) Image1(2) Image1(3) Label4 Label5 Label6");
        play(pupil, firstLevel);
        pupil.choose("StartedNew");
        // Image3 shows before the first level is chosen but does not come back afterwards.
        QCOMPARE(pupil.visibleControls(), "Label6");

        pupil.choose("RightaGame");
        // value() yields an empty message when none came, so the check fails instead of crashing.
        // The text is checked by its length only.
        QCOMPARE(pupil.messages.value(0).text.size(), 176);
        pupil.choose("aboutProgramme");
        QCOMPARE(pupil.messages.value(1).icon, QMessageBox::Information);
        // Comes last because taking the messages empties the list that the checks above read.
        QCOMPARE(pupil.takeMessages().value(1), "О программе: " + credit::aboutMessage);
    }

    void picturesStartAtRandomAboveThePockets()
    {
        Pupil pupil("Cmdотдохни");
        const QRect aboveThePockets(0, 0, 1032, 376);
        for (const auto& [menuItem, moves] : {std::pair{"first", firstLevel}, {"two", secondLevel}}) {
            // One set for all pictures of a level, over all its starts.
            QSet<QPoint> places;
            for (int start = 0; start < 50; ++start) {
                QTest::qSleep(1); // the seed is the time
                pupil.choose(menuItem);
                for (const Move& move : moves) {
                    QVERIFY2(aboveThePockets.contains(pupil.control(move.picture).area()), qPrintable(move.picture));
                    places << placeOf(pupil.control(move.picture));
                }
            }
            // Some places may coincide. Level 1 yields 50 times 4, or 200 places, of which more
            // than 160 must differ; level 2 yields 550 and needs more than 440.
            QVERIFY(places.size() > 40 * moves.size());
        }
    }
};

QTEST_MAIN(SortingGameTest)
#include "sorting_game_test.moc"
