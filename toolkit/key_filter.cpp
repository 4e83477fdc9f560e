#include "toolkit/key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

KeyFilter::KeyFilter()
{
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
}

bool KeyFilter::isUnwanted(int key, bool isRepeat)
{
    if (key == Qt::Key_Space) {
        // A Space that has pressed a button must not go on to fill the text box that the button opened.
        spaceIsTyping = (spaceIsTyping || !isRepeat) && qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return isRepeat && !spaceIsTyping;
    }
    return isRepeat && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape);
}

bool KeyFilter::eventFilter(QObject* receiver, QEvent* event)
{
    // If a held key is let go in another program, Qt marks its next press as a repeat.
    if (event->type() == QEvent::ApplicationDeactivate)
        lastEvent = {};

    // A key comes to its window once, and may then pass through several widgets.
    const auto* window = qobject_cast<QWindow*>(receiver);
    const bool isPress = event->type() == QEvent::KeyPress;
    if (!window || !(isPress || event->type() == QEvent::KeyRelease))
        return false;

#ifndef Q_OS_WIN
    // On X11 a repeat is a release and a press at the same instant, and now and then Qt fails to mark it.
    const auto& key = static_cast<QKeyEvent&>(*event);
    const auto [lastKey, lastTime] = std::exchange(lastEvent, {key.key(), key.timestamp()});
    if (isPress && isUnwanted(key.key(), key.key() == lastKey && (key.isAutoRepeat() || key.timestamp() == lastTime)))
        return true;
#endif
    return isPress && !window->isVisible();
}

// When a window goes while a key is down, Qt for Windows mistakes a repeat for a fresh press or a fresh press for a
// repeat. The system's own mark stays right.
bool KeyFilter::nativeEventFilter(const QByteArray&, [[maybe_unused]] void* message, qintptr*)
{
#ifdef Q_OS_WIN
    static const QHash<WPARAM, int> keys{
        {VK_RETURN, Qt::Key_Return}, {VK_ESCAPE, Qt::Key_Escape}, {VK_SPACE, Qt::Key_Space}};
    const auto& native = *static_cast<MSG*>(message);
    if (native.message == WM_KEYDOWN || native.message == WM_SYSKEYDOWN)
        return isUnwanted(keys.value(native.wParam), HIWORD(native.lParam) & KF_REPEAT);
#endif
    return false;
}
