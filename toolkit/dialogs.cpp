/*
 * Asks and tells things in modal dialogs, holding the caller in exec() until the user has
 * answered. The message boxes share one helper and differ in icon and buttons, while the text
 * prompt sets up an input dialog of its own.
 */
#include "toolkit/dialogs.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <limits>

namespace {

int messageBox(QWidget& parent, const QString& title, const QString& text, QMessageBox::Icon icon,
               QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, &parent);
    // By default Qt would render text that looks like HTML.
    box.setTextFormat(Qt::PlainText);
    // Enter thus means Yes in a question and OK elsewhere.
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    return box.exec();
}

} // namespace

void exclaim(QWidget& parent, const QString& title, const QString& text)
{
    messageBox(parent, title, text, QMessageBox::Warning, QMessageBox::Ok);
}

void inform(QWidget& parent, const QString& title, const QString& text)
{
    messageBox(parent, title, text, QMessageBox::Information, QMessageBox::Ok);
}

bool ask(QWidget& parent, const QString& title, const QString& question)
{
    // Escape counts as No.
    return messageBox(parent, title, question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString askForText(QWidget& parent, const QString& title, const QString& prompt)
{
    QInputDialog dialog(&parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);

    // QInputDialog offers no access to its line edit, so it is looked up among the children.
    auto* edit = dialog.findChild<QLineEdit*>();
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setMinimumWidth(380); // room for the title, which the dialog does not reckon with

    // An empty text confirmed with OK looks the same to the caller as Cancel.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}
