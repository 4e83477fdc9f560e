#include "toolkit/documents.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The desktop file of the application registered for exactly this kind of file, or nothing.
QString applicationFor(const QString& path)
{
    const QString kind = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    QProcess query;
    query.start("xdg-mime", {"query", "default", kind});
    query.waitForFinished();
    const QString name = QString(query.readAllStandardOutput()).trimmed();
    return name.isEmpty() ? name : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
}

} // namespace

// QDesktopServices and xdg-open will not do: they report success when nothing opened, and hand a slide show to a
// browser or an archiver for want of anything better. gio returns as soon as the application has been started.
bool openDocument(const QString& path)
{
    const QString application = applicationFor(path);
    return !application.isEmpty() && QProcess::execute("gio", {"launch", application, path}) == 0;
}
