#pragma once

#include <QImage>
#include <QStringList>

#include <functional>

// Works a running program from outside, on the desktop of tests/with-desktop, by real mouse and keyboard events.
// Whatever does not come about in time throws std::runtime_error.
namespace desktop {

void waitFor(const QString& what, const std::function<bool()>& condition);
QString xdotool(const QStringList& arguments);
QImage screenshot(const QRect& area);

// Where the inside of the window's frame is on the screen; empty unless the window has the focus.
QRect focusedWindow(const QString& title);

// Waits for the dialog to have the focus, presses Enter and waits for it to go.
void confirm(const QString& title, const QString& textToType = {});
void type(const QString& text);
void press(const QString& keys);

// Long enough for the key to repeat a dozen times.
void holdKey(const QString& key);

struct Design {
    QString title;
    QSize clientSize;
    QString picture; // one that shows when the window opens
    QPoint pictureAt;
};

extern const Design cover, contents, exercises, crossword, game;

// Points are pixels of the client area.
class Window {
public:
    // Waits for the window to have the focus and to show its picture in a client area of the designed size.
    explicit Window(const Design& design);

    void waitForFocus() const;
    void waitForPicture(const QString& picture, QPoint at) const;
    QImage screenshot() const;

    // The centre of the picture, once it lies uncovered in the given area.
    QPoint find(const QString& picture, const QRect& within) const;

    void click(QPoint point) const;
    void hold(QPoint from, QPoint to) const;
    void release() const;

    // Opens the menu at that distance from the left edge, walks it by the keys and presses Enter.
    void choose(int menuAt, const QString& keys) const;

private:
    void moveMouse(QPoint point) const;

    QString title;
    QRect client; // on the screen
};

} // namespace desktop
