/*
 * Works a whole problem book inside the test's own process. Construction builds the book in a
 * temporary folder, and each helper then looks up the one visible window afresh and sends its
 * canvas, boxes or menus simulated input. Dialogs are caught by an application-wide event filter
 * and answered from a zero timer that runs in the dialog's own event loop, so a click that opens
 * one returns only after the answer. What the message boxes said gathers in messages until it is
 * taken.
 */
#include "tests/pupil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QStringDecoder>
#include <QTimer>

Pupil::Pupil()
{
    applyLook();
    // Installed before the book exists, so that a dialog opened while the book is being built is
    // answered too.
    qApp->installEventFilter(this);
    book.emplace(folder.path(), [this] { programEnded = true; });
}

Pupil::Pupil(const QString& entry) : Pupil()
{
    click("Command1");
    // An empty entry stops at the contents window.
    if (!entry.isEmpty())
        click(entry);
    // Wiped last, as the clicks on the way in may leave messages or log lines of their own.
    messages.clear();
    QFile::remove(folder.filePath("result.txt"));
}

Form& Pupil::window() const
{
    QList<Form*> showing;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<Form*>(widget); form && form->isVisible())
            showing << form;
    }
    // With none or several showing, the helpers could act on the wrong window, so the run is
    // aborted.
    if (showing.size() != 1)
        qFatal("%lld windows are showing", showing.size());
    return *showing.first();
}

QString Pupil::visibleControls() const
{
    QStringList names;
    for (QObject* child : window().children()) {
        // Control has no Q_OBJECT, which qobject_cast would need. Visible() is the control's own
        // property, not a widget's.
        if (auto* control = dynamic_cast<Control*>(child); control && control->Visible())
            names << control->objectName();
    }
    names.sort();
    return names.join(' ');
}

QString Pupil::focusedControl() const
{
    return window().focusWidget() ? window().focusWidget()->objectName() : QString();
}

QImage Pupil::screenshot() const
{
    return window().canvas().grab().toImage();
}

void Pupil::click(const QString& name)
{
    // Whatever covers the control's centre gets the click instead.
    clickAt(control(name).area().center());
}

void Pupil::clickAt(QPoint point)
{
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, inWindow(point));
}

void Pupil::drag(QPoint from, QPoint to)
{
    QWindow* handle = window().windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, inWindow(from));
    // The move only carries the outline along; the drop goes by the point of release.
    QTest::mouseMove(handle, inWindow(to));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, inWindow(to));
}

void Pupil::press(Qt::Key key)
{
    QCoreApplication::processEvents(); // a window that has just been shown gets the focus
    QTest::keyClick(window().windowHandle(), key);
}

void Pupil::type(const QString& box, const QString& text)
{
    auto* edit = window().findChild<QLineEdit*>(box);
    QVERIFY2(edit->isVisible(), qUtf8Printable(box));
    QTest::keySequence(edit, QKeySequence::SelectAll);
    QTest::keyClick(edit, Qt::Key_Delete);
    // The whole text travels in a single key event, so Key_A is only a carrier and letters of any
    // alphabet can be typed.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_A, text, {});
}

void Pupil::choose(const QString& menuItem)
{
    window().findChild<QAction*>(menuItem)->trigger();
}

QStringList Pupil::takeMessages()
{
    QStringList taken;
    // The list is emptied before the loop, so the next call returns only newer messages.
    for (const Message& message : std::exchange(messages, {}))
        taken << message.title + ": " + message.text;
    return taken;
}

QString Pupil::log() const
{
    return readLog(folder.filePath("result.txt"));
}

bool Pupil::eventFilter(QObject* object, QEvent* event)
{
    if (auto* dialog = qobject_cast<QDialog*>(object); dialog && event->type() == QEvent::Show)
        QTimer::singleShot(0, dialog, [this, dialog] { answer(*dialog); });
    return false;
}

void Pupil::answer(QDialog& dialog)
{
    if (auto* prompt = qobject_cast<QInputDialog*>(&dialog)) {
        // Text is typed even before a Cancel, so that a prompt which returned it all the same
        // would be noticed.
        prompt->findChild<QLineEdit*>()->insert(name.value_or("typed, then cancelled"));
        name ? prompt->accept() : prompt->reject();
        return;
    }

    auto& box = static_cast<QMessageBox&>(dialog);
    QStringList buttons;
    for (const QAbstractButton* button : box.buttons())
        buttons << button->text();
    // Recorded before the button is clicked, so the log is the one that stood while the message
    // was open.
    messages.append({box.windowTitle(), box.text(), box.icon(), buttons, box.textFormat(), log()});
    if (whileReading)
        whileReading();
    // button() gives null for a button the box lacks, and a box with neither Yes nor No falls back
    // to OK.
    QAbstractButton* choice = box.button(saysYes ? QMessageBox::Yes : QMessageBox::No);
    (choice ? choice : box.button(QMessageBox::Ok))->click();
}

QPoint Pupil::inWindow(QPoint point) const
{
    // Canvas and window coordinates differ as soon as something, such as a menu bar, stands above
    // the canvas.
    return window().canvas().mapToParent(point);
}

// A file that does not open reads as empty, so a missing log and an empty one look alike.
QString readLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QStringDecoder("windows-1251")(file.readAll()) : QString();
}

// Makes the folders on the way and replaces whatever the file held.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
