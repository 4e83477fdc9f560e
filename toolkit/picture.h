#pragma once

#include <QImage>
#include <QString>

#include <future>

class QPainter;

// One of the pictures that the build has put into the executable, at normal and at double density.
// Only the density that the screen needs is decoded: when it is first drawn or, if asked, ahead on another thread.
class Picture {
public:
    explicit Picture(const QString& name, bool decodedAhead = false);

    static QImage load(const QString& name, int density = 1);

    QSize size() const;
    void draw(QPainter& painter, const QRect& target) const;

private:
    void decodeFor(qreal pixelRatio, std::launch when) const;

    QString name;
    mutable std::shared_future<QImage> decoded;
    mutable int decodedDensity = 0;
};
