#pragma once

#include <QString>

// Who made the book. The class, the school and the district are made up.
namespace credit {

inline const QString subtitle = "Учебное пособие по информатике";
inline const QString authorClass = "Выполнил 11 «И» класс";
inline const QString author = "команда Zelvarin";
inline const QString school = "Школа юных программистов";
inline const QString district = "Цифровой район";
inline const QString year = "2026";

inline QString line(const QString& extraBlank)
{
    return subtitle + ". " + authorClass + ", " + school + ", " + extraBlank + author + ", " + year + extraBlank + "г.";
}

inline const QString aboutMessage = line(" ");

// The leading blanks make a marquee's text come in from the right.
inline const QString exercisesMarquee = QString(89, ' ') + line("");
inline const QString crosswordMarquee = QString(89, ' ') + line(" ") + QString(19, ' ');

} // namespace credit
