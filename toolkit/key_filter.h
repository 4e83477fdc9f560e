#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// For as long as it lives, it keeps from every window, menu and dialog the key presses that nobody meant: those that
// come to a window already hidden, and the repeats with which a held key would answer one thing after another.
class KeyFilter : QObject, QAbstractNativeEventFilter {
public:
    KeyFilter();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override;
    bool isUnwanted(int key, bool isRepeat);

    std::pair<int, quint64> lastEvent; // its key and its time
    bool spaceIsTyping = false;
};
