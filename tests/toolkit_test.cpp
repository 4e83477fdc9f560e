/*
 * Tries the toolkit on a small real window, sending mouse events to it and then checking the notes
 * its handlers made or the pixels on the screen. Controls are placed in twips and the mouse in
 * pixels, 15 twips to the pixel, so the pocket at 3000 begins at x = 200. Several tests grab the
 * screen before and after a drag, and the two pictures must match exactly.
 */
#include "toolkit/form.h"

#include <QScreen>
#include <QTest>

namespace {

// A card to drag, a pocket that is partly under a lid, and a line across them all. It notes every event.
struct Bench : Form {
    Bench() : Form("Bench", "Bench", {6000, 3000}, colour::navy)
    {
        Click = [this] { events << "window"; };
        // The card and the line get no Click handler, so a click that ends on the card leaves no
        // note.
        for (Label* label : {&pocket, &lid})
            label->Click = [this, label] { events << label->objectName(); };
        pocket.DragDrop = [this](Drawing& source) { events << source.objectName() + " in pocket"; };
        Show();
    }

    void click(QPoint point) { QTest::mouseClick(windowHandle(), Qt::LeftButton, {}, point); }

    // Leaves the button down, so that a test can look at the drag before it calls release().
    void hold(QPoint from, QPoint to)
    {
        QTest::mousePress(windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(windowHandle(), to);
    }

    void release(QPoint point) { QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, point); }

    // What the screen really shows, with whatever a faulty repaint has left on it.
    QImage onScreen()
    {
        // Lets pending repaints reach the screen before it is grabbed.
        QCoreApplication::processEvents();
        return screen()->grabWindow(winId()).toImage();
    }

    // Later members lie over earlier ones. The line, on top of all, runs through (300, 150), the
    // very point used for the lid, so it must let the mouse through.
    Label pocket{*this, "pocket", {3000, 0, 6000, 3000}, "", {.back = colour::white}}; // wider than the window
    Label lid{*this, "lid", {3000, 1500, 3000, 1500}};
    Image card{*this, "card", {300, 300, 960, 750}, "device-floppy-disk", {.draggable = true}};
    Line line{*this, "line", {0, 0, 6000, 3000}};
    QStringList events;
};

constexpr QPoint onCard(40, 40);
constexpr QPoint onWindow(100, 150);
constexpr QPoint onPocket(300, 50);
constexpr QPoint onLid(300, 150);

} // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void theTopMostLiveControlTakesTheClick()
    {
        Bench bench;
        bench.click(onLid);
        bench.click(onWindow);
        bench.click(onCard);
        bench.hold(onLid, onPocket);
        bench.release(onPocket);
        // The click on the card goes no further down to the window, and a press on the lid
        // released over the pocket is a click on neither.
        QCOMPARE(bench.events, QStringList({"lid", "window"}));

        // A disabled or hidden control lets the click through to what lies below it.
        bench.lid.Enabled = false;
        bench.click(onLid);
        bench.pocket.Visible = false;
        bench.click(onLid);
        QCOMPARE(bench.events.mid(2), QStringList({"pocket", "window"}));
    }

    void aDragShowsAnOutlineAndDropsOnlyOnThePocket_data()
    {
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("pocket") << onPocket << QStringList{"card in pocket"};
        // The lid is the target here and has no DragDrop, so the pocket beneath hears nothing.
        QTest::newRow("covered pocket") << onLid << QStringList{};
        QTest::newRow("bare window") << onWindow << QStringList{};
        QTest::newRow("itself") << onCard << QStringList{};
        // The window is 6000 twips or 400 pixels wide, so x = 410 is just past its edge.
        QTest::newRow("outside the window") << QPoint(410, 50) << QStringList{};
    }

    void aDragShowsAnOutlineAndDropsOnlyOnThePocket()
    {
        QFETCH(QPoint, target);
        Bench bench;
        const QImage before = bench.onScreen();

        bench.hold(onCard, {150, 100});
        // Paints the outline at a halfway point, so that a move which failed to wipe it would
        // spoil the final comparison.
        bench.onScreen();
        QTest::mouseMove(bench.windowHandle(), target);
        // The card's left edge is at x = 20 and it was grabbed at x = 40, so the outline's left
        // side runs 20 pixels left of the pointer.
        QCOMPARE(bench.onScreen().pixelColor(target - QPoint(20, 0)), colour::yellow);

        bench.release(target);
        QCOMPARE(bench.onScreen(), before);
        QTEST(bench.events, "events");
    }

    void aDragWhoseReleaseWasLostEndsAtTheNextMove()
    {
        Bench bench;
        const QImage before = bench.onScreen();
        bench.hold(onCard, onPocket);
        // Built by hand without any button, as the canvas would see it had the release gone
        // elsewhere.
        QMouseEvent move(QEvent::MouseMove, onPocket, onPocket, Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(&bench.canvas(), &move);
        QCOMPARE(bench.onScreen(), before);
        bench.release(onPocket);
        QVERIFY(bench.events.isEmpty());
    }

    void aLabelCanFollowItsCaption()
    {
        Bench bench;
        // Declared after the bench and so destroyed before it; otherwise the form, as its QObject
        // parent, would try to delete it.
        Label heading{bench, "heading", {0, 0, 135, 555}, "", {.alignment = Qt::AlignLeft, .autoSize = true}};
        heading.Caption = "2 по горизонтали";
        QVERIFY(heading.Width() > 1500);
        QCOMPARE(heading.captionArea().width(), heading.area().width());
        heading.Caption = "";
        // Without a caption the width returns to the 135 it was given.
        QCOMPARE(heading.Width(), 135);
    }

    void aWindowOpensCentred()
    {
        const Bench bench;
        // The horizontal and vertical offsets together must stay below 30 pixels.
        QVERIFY((bench.frameGeometry().center() - bench.screen()->availableGeometry().center()).manhattanLength() < 30);
    }
};

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
