#pragma once

#include <QString>

class QWidget;

// All are modal, and show their text as it stands, never as markup.

void exclaim(QWidget& parent, const QString& title, const QString& text);
void inform(QWidget& parent, const QString& title, const QString& text);

// True for Yes.
bool ask(QWidget& parent, const QString& title, const QString& question);

// Empty for Cancel.
QString askForText(QWidget& parent, const QString& title, const QString& prompt);
