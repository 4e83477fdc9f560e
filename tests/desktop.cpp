/*
 * Plays a user at the real screen: xdotool sends the keys and the mouse, and screenshots show what
 * came of it. A Window is found by its title, its width and samples of a picture that it shows,
 * and after that its points are counted from the corner of its client area. No step gets an answer
 * from the program, so waitFor polls until the effect can be seen and throws after 30 seconds.
 */
#include "tests/desktop.h"

#include "toolkit/picture.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

namespace desktop {

// Sizes and places are in pixels of the client area, and a title has to match in full. The game's
// 15480 by 10845 units are 1032 by 723 here.
const Design cover{"Электронный задачник \"Zelvarin\"", {1079, 749}, "cover", {0, 0}};
const Design contents{"содержание", {1036, 743}, "contents-banner", {98, 42}};
const Design exercises{"Проверь себя", {1027, 730}, "exercises-start", {8, 16}};
const Design crossword{"Кроссворд", {1036, 750}, "crossword-cover", {8, 32}};
const Design game{"Разбери завал", {1032, 723}, "game-title", {64, 80}};

namespace {

// A grid of a picture's opaque pixels, to know it by on the screen.
class Samples {
public:
    explicit Samples(const QString& name) : picture(Picture::load(name))
    {
        constexpr int hiddenTop = 17; // the game's blank strip may cover this much
        // Every third pixel of every third row is enough. A picture of 60 by 47 gives 10 rows of
        // 20, so at most 200 points. Transparent pixels are left out because the screen shows
        // something else there.
        for (int y = hiddenTop; y < picture.height(); y += 3) {
            for (int x = 0; x < picture.width(); x += 3) {
                if (qAlpha(picture.pixel(x, y)) == 255)
                    points << QPoint(x, y);
            }
        }
        if (points.isEmpty())
            throw std::runtime_error("No picture " + name.toStdString());
    }

    bool match(const QImage& screen, QPoint at, int percentCovered = 0) const
    {
        // The number of points that may differ: with 200 points and 20 per cent, 40 misses pass
        // and the next one ends the search. A point off the screen counts as a miss.
        qsizetype missesLeft = points.size() * percentCovered / 100;
        return std::ranges::all_of(points, [&](QPoint point) {
            return (screen.valid(at + point) && screen.pixel(at + point) == picture.pixel(point)) || missesLeft-- > 0;
        });
    }

    const QImage picture;

private:
    QList<QPoint> points;
};

bool hasFocus(const QString& title)
{
    return xdotool({"getactivewindow", "getwindowname"}) == title;
}

int field(const QString& shellOutput, const QString& name)
{
    return shellOutput.section(name + '=', 1).section('\n', 0, 0).toInt();
}

} // namespace

void waitFor(const QString& what, const std::function<bool()>& condition)
{
    // The condition is tried before the first sleep and the deadline is read only after a failed
    // try, so a condition that already holds returns at once.
    for (const QDeadlineTimer deadline(30'000); !condition(); QThread::msleep(1)) {
        if (deadline.hasExpired()) {
            const QString evidence = QCoreApplication::applicationFilePath() + ".png";
            screenshot(QGuiApplication::primaryScreen()->geometry()).save(evidence);
            throw std::runtime_error(("Waited in vain for " + what + "; the screen is in " + evidence).toStdString());
        }
    }
}

QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start("xdotool", arguments);
    process.waitForFinished();
    return QString(process.readAllStandardOutput()).trimmed();
}

QImage screenshot(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

QRect focusedWindow(const QString& title)
{
    // The empty rectangle has a width of 0, which matches no design, so the caller simply tries
    // again.
    if (!hasFocus(title))
        return {};
    // xdotool misreports the place of a framed window, but can put the mouse on its corner.
    const QString size = xdotool({"getactivewindow", "getwindowgeometry", "--shell"});
    // "%1" stands for the window that getactivewindow has just found. The call leaves the mouse on
    // that window's corner.
    const QString corner =
        xdotool({"getactivewindow", "mousemove", "--window", "%1", "0", "0", "getmouselocation", "--shell"});
    return {field(corner, "X"), field(corner, "Y"), field(size, "WIDTH"), field(size, "HEIGHT")};
}

void confirm(const QString& title, const QString& textToType)
{
    waitFor("the dialog " + title, [&] { return hasFocus(title); });
    type(textToType);
    press("Return");
    waitFor("the end of " + title, [&] { return !hasFocus(title); });
}

void type(const QString& text)
{
    xdotool({"type", text});
}

void press(const QString& keys)
{
    // Keys are separated by spaces and pressed in turn, so "Up Return" is two presses.
    xdotool(QStringList("key") + keys.split(' '));
}

void holdKey(const QString& key)
{
    xdotool({"keydown", key, "sleep", "1.2", "keyup", key});
}

Window::Window(const Design& design) : title(design.title)
{
    const Samples samples(design.picture);
    waitFor("the window " + title, [&] {
        const QRect inner = focusedWindow(title);
        client = {{}, design.clientSize};
        // The two bottoms are lined up because the menu bar lies above the client area. For an
        // inner window at 100, 50 of 1036 by 770, the bottom row is 819, so a client area 743 high
        // starts at 77. The place is found once, so a window that moves later needs a new Window.
        client.moveBottomLeft(inner.bottomLeft());
        return inner.width() == client.width() && samples.match(screenshot(), design.pictureAt, 20);
    });
}

void Window::waitForFocus() const
{
    waitFor("the focus in " + title, [&] { return hasFocus(title); });
}

void Window::waitForPicture(const QString& picture, QPoint at) const
{
    const Samples samples(picture);
    waitFor(picture, [&] { return samples.match(screenshot(), at, 30); });
}

QImage Window::screenshot() const
{
    return desktop::screenshot(client);
}

// The search area limits the top left corner of the picture, not the whole of it. The result is
// the centre, ready for click: a picture of 100 by 60 found at 200, 300 gives 249, 329.
QPoint Window::find(const QString& picture, const QRect& within) const
{
    const Samples samples(picture);
    QPoint at;
    waitFor(picture, [&] {
        const QImage screen = screenshot();
        for (at.ry() = within.top(); at.y() <= within.bottom(); ++at.ry()) {
            for (at.rx() = within.left(); at.x() <= within.right(); ++at.rx()) {
                if (samples.match(screen, at))
                    return true;
            }
        }
        return false;
    });
    return at + samples.picture.rect().center();
}

void Window::click(QPoint point) const
{
    moveMouse(point);
    xdotool({"click", "1"});
}

void Window::hold(QPoint from, QPoint to) const
{
    moveMouse(from);
    xdotool({"mousedown", "1"});
    // The stop halfway gives the program a movement with the button down before the mouse arrives.
    // The button stays down until release is called.
    moveMouse((from + to) / 2);
    moveMouse(to);
}

void Window::release() const
{
    xdotool({"mouseup", "1"});
}

void Window::choose(int menuAt, const QString& keys) const
{
    // A point just inside the client area, which the opened menu covers. Its colour is read before
    // the click, and the keys wait until it changes, since keys sent earlier would go to the
    // window and not to the menu.
    const auto menuGround = [&] { return screenshot().pixel(menuAt, 34); };
    const QRgb closed = menuGround();
    click({menuAt, -10});
    waitFor("a menu of " + title, [&] { return menuGround() != closed; });
    press(keys + " Return");
}

void Window::moveMouse(QPoint point) const
{
    point += client.topLeft();
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

} // namespace desktop
