/*
 * Decodes an embedded picture through a future, so that the work starts on another thread or waits
 * for the first get(). Drawing at another density replaces the future.
 */
#include "toolkit/picture.h"

#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

Picture::Picture(const QString& name, bool decodedAhead) : name(name)
{
    decodeFor(qGuiApp->devicePixelRatio(), decodedAhead ? std::launch::async : std::launch::deferred);
}

QImage Picture::load(const QString& name, int density)
{
    QImageReader reader(QString(":/pictures/%1x/%2.png").arg(density).arg(name), "png");
    reader.setAutoDetectImageFormat(false); // or Qt loads every image plugin first, which slows the start
    return reader.read();
}

QSize Picture::size() const
{
    // A double-density image 64 pixels wide counts as 32 before shrinking. The call blocks until
    // the decoding is done.
    return decoded.get().size() / decodedDensity * shrinkFactor();
}

void Picture::draw(QPainter& painter, const QRect& target) const
{
    decodeFor(painter.device()->devicePixelRatio(), std::launch::deferred);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, decoded.get());
}

void Picture::decodeFor(qreal pixelRatio, std::launch when) const
{
    const int density = pixelRatio > 1 ? 2 : 1;
    // The initial density of 0 equals neither 1 nor 2, so the constructor's call always sets the
    // future.
    if (density != decodedDensity) {
        decoded = std::async(when, load, name, density);
        decodedDensity = density;
    }
}
