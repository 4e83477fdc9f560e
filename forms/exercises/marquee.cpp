#include "forms/exercises/marquee.h"

#include "toolkit/drawings.h"

#include <QCoreApplication>

#include <atomic>

namespace {

void busyCount()
{
    // The compiler drops a count on a plain int, and one on a volatile int is far too quick to read by.
    for (std::atomic<int> count = 1; count <= 8'000'000; ++count) {
    }
}

} // namespace

void Marquee::start(Label& chosen, const QString& designText)
{
    // Queued, because a handler that does not return breaks the menu that called it.
    if (!label)
        QMetaObject::invokeMethod(this, &Marquee::run, Qt::QueuedConnection);

    label = &chosen;
    label->Visible = true;
    text = label->Caption().isEmpty() ? designText : label->Caption();
}

void Marquee::stop()
{
    label = nullptr;
}

void Marquee::run()
{
    while (label) {
        text = text.mid(1) + text.front();
        label->Caption = text;
        label->Refresh();
        busyCount();
        QCoreApplication::processEvents();
    }
}
