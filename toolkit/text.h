#pragma once

#include <QDateTime>
#include <QLocale>
#include <QStringList>

// A number as an item of a printed line: a blank in the place of the sign, the digits and a blank.
QString numberItem(int number);

// Starts every item but the first at the next of the line's 14-column print zones.
QString joinedByZones(const QStringList& items);

// The short date and the time with its seconds; at exactly midnight the date alone.
QString dateTimeText(const QDateTime& moment, const QLocale& locale = QLocale::system());

// A character that the code page lacks becomes one "?".
QByteArray toWindows1251(const QString& text);
