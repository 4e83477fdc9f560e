#pragma once

#include <QObject>

class Label;

// Scrolls the credit line of the label that was chosen last, until the program ends.
// It paces itself by counting, and every other handler runs inside its loop.
class Marquee : public QObject {
public:
    // An empty label starts again from its design text.
    void start(Label& chosen, const QString& designText);
    void stop();

private:
    void run();

    Label* label = nullptr; // null until the first start, and after the stop
    QString text;           // what the next step turns
};
