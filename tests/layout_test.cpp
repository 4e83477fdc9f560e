/*
 * Goes to each of the five windows and checks its size, place, colours, captions and pictures. The
 * rows of initTestCase_data are global, so Qt Test runs every test once for each row; init()
 * clicks its way from the cover to that row's window in a new Pupil, and cleanup() destroys it
 * before the next test.
 */
#include "tests/pupil.h"

#include <QApplication>
#include <QPushButton>

// What holds for all five windows.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("cover") << QStringList{} << QSize(1079, 749);
        QTest::newRow("contents") << QStringList{"Command1"} << QSize(1036, 743);
        QTest::newRow("exercises") << QStringList{"Command1", "Command6"} << QSize(1027, 730);
        QTest::newRow("crossword") << QStringList{"Command1", "Command1"} << QSize(1036, 750);
        QTest::newRow("game") << QStringList{"Command1", "Cmdотдохни"} << QSize(1032, 723);
    }

    void init()
    {
        QFETCH_GLOBAL(QStringList, clicks);
        // Set before the windows are made, so a window that took its colours from the application
        // would come out dark and fail the palette check.
        QApplication::setPalette(QColor(Qt::darkGray)); // a dark desktop theme
        pupil.emplace();
        for (const QString& control : clicks)
            pupil->click(control);
    }

    void cleanup() { pupil.reset(); }

    void opensAtItsDesignedSizeAndColoursWithItsTitleOnTheScreen()
    {
        QFETCH_GLOBAL(QSize, clientSize);
        const Form& window = pupil->window();
        QCOMPARE(window.canvas().size(), clientSize);
        QCOMPARE(window.palette().color(QPalette::Window), colour::buttonFace);
        // The checks on the position mean something because the window is wider than the test
        // screen: centred, it would start at a negative x.
        QVERIFY(window.width() > window.screen()->size().width());
        QCOMPARE(window.pos().x(), 0);
        QVERIFY(window.pos().y() >= 0);
    }

    void captionsFitAndPicturesAreDrawnAtTheirOwnSize()
    {
        for (const QObject* child : pupil->window().children()) {
            const QByteArray name = child->objectName().toUtf8();
            if (const auto* image = dynamic_cast<const Image*>(child))
                QVERIFY2(image->picture.size() == image->pictureArea().size(), name);

            // The marquee runs out of the window on purpose, and crossword_test sees to the letters of the grid.
            const auto* label = dynamic_cast<const Label*>(child);
            if (label && label->Caption().size() > 1 && name != "Label8")
                QVERIFY2(label->area().contains(label->captionArea()), name);
        }
    }

    void everyButtonShowsItsCaptionOrPicture()
    {
        for (QPushButton* button : pupil->window().findChildren<QPushButton*>()) {
            const QImage face = button->grab(button->rect() - QMargins(8, 8, 8, 8)).toImage(); // inside its rims
            QImage plain = face;
            // Filled with the corner colour, the copy equals the face when nothing is drawn on it.
            plain.fill(face.pixel(0, 0));
            QVERIFY2(face != plain, qUtf8Printable(button->objectName()));
        }
    }

private:
    std::optional<Pupil> pupil;
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
