#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// The teacher's text file: Windows-1251 with CR LF, only ever appended to, and open only while it is written.
class ResultsLog {
public:
    explicit ResultsLog(const QString& path) : path(path) {}

    const QString path;

    // On failure returns the reason, in Russian. What did not reach the file is kept and goes in ahead of the
    // next lines, so that a score never stands under the previous pupil's name.
    [[nodiscard]] std::optional<QString> append(const QStringList& lines);

private:
    QByteArray unwritten;
};
