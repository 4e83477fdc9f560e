#include "app/results_log.h"

#include "toolkit/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// A write that fills the disk is cut short with no error; only the next one tells the reason.
bool writeAll(QFile& file, QByteArray bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes);
        if (written <= 0)
            return false;
        bytes.remove(0, written);
    }
    return true;
}

} // namespace

std::optional<QString> ResultsLog::append(const QStringList& lines)
{
    for (const QString& line : lines)
        unwritten += toWindows1251(line) + "\r\n";

    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) {
        if (!QFileInfo(path).dir().exists())
            return "нет папки для этого файла";
        return "файл не открывается для записи (" + file.errorString() + ")";
    }

    const qint64 sizeBefore = file.size();
    std::optional<QString> failure;
    if (!writeAll(file, unwritten))
        failure = "на диске нет места или он недоступен (" + file.errorString() + ")";
    file.close();
    if (!failure && file.error() != QFile::NoError)
        failure = "файл не удалось сохранить (" + file.errorString() + ")";

    // After a failure only the file's size tells how much has arrived, and that must not be written again.
    const qint64 arrived = failure ? QFileInfo(path).size() - sizeBefore : unwritten.size();
    unwritten.remove(0, std::max<qint64>(arrived, 0));
    return failure;
}
