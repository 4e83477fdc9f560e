#include "toolkit/picture.h"

#include "toolkit/twips.h"

#include <QImageReader>
#include <QPainter>

namespace {

QString path(const QString& name, int density = 1)
{
    return QString(":/pictures/%1x/%2.png").arg(density).arg(name);
}

} // namespace

QImage Picture::load(const QString& name, int density)
{
    QImageReader reader(path(name, density), "png");
    reader.setAutoDetectImageFormat(false); // or Qt loads every image plugin first, which slows the start
    return reader.read();
}

QSize Picture::size() const
{
    return QImageReader(path(name)).size() * shrinkFactor();
}

void Picture::draw(QPainter& painter, const QRect& target) const
{
    const int density = painter.device()->devicePixelRatio() > 1 ? 2 : 1;
    if (density != decodedDensity) {
        decoded = QPixmap::fromImage(load(name, density));
        decodedDensity = density;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, decoded);
}
