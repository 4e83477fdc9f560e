#include "toolkit/picture.h"

#include "toolkit/twips.h"

#include <QImageReader>
#include <QPainter>

QString Picture::path(const QString& name, int density)
{
    return QString(":/pictures/%1x/%2.png").arg(density).arg(name);
}

QSize Picture::size() const
{
    return QImageReader(path(name)).size() * shrinkFactor();
}

void Picture::draw(QPainter& painter, const QRect& target) const
{
    const int density = painter.device()->devicePixelRatio() > 1 ? 2 : 1;
    if (density != decodedDensity) {
        decoded = QPixmap::fromImage(QImage(path(name, density)));
        decodedDensity = density;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, decoded);
}
