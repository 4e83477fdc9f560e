#pragma once

#include "app/problem_book.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

// Sits at a whole problem book inside the test's process, with a folder of its own, and works it by mouse and keys.
// Every dialog is answered as soon as it opens.
class Pupil : QObject {
public:
    struct Message {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
        Qt::TextFormat format;
        QString logMeanwhile;
    };

    // On the cover.
    Pupil();
    // Past the cover and through the given entry of the contents window, with the log and the messages wiped.
    explicit Pupil(const QString& entry);

    QTemporaryDir folder;
    std::optional<QString> name = "Аня"; // none for Cancel
    bool saysYes = true;
    Handler whileReading; // runs while a message is open
    QList<Message> messages;
    bool programEnded = false;
    std::optional<ProblemBook> book;

    // The only window that shows.
    Form& window() const;

    template <class T = Control>
    T& control(const QString& name) const
    {
        for (QObject* child : window().children()) {
            if (auto* found = dynamic_cast<T*>(child); found && child->objectName() == name)
                return *found;
        }
        qFatal("No control %s", qUtf8Printable(name));
    }

    // The names of the visible controls, sorted, with blanks between.
    QString visibleControls() const;
    QString focusedControl() const;
    QImage screenshot() const;

    void click(const QString& control);
    void clickAt(QPoint point);
    void drag(QPoint from, QPoint to);
    void press(Qt::Key key);
    void type(const QString& box, const QString& text);
    void choose(const QString& menuItem);

    // "title: text" of each message since the last call.
    QStringList takeMessages();
    QString log() const;

private:
    bool eventFilter(QObject* object, QEvent* event) override;
    void answer(QDialog& dialog);
    QPoint inWindow(QPoint point) const;
};

// Reads a log with a decoder that is not the program's own.
QString readLog(const QString& path);

void writeFile(const QString& path, const QByteArray& bytes);
