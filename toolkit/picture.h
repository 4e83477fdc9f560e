#pragma once

#include <QPixmap>
#include <QString>

class QPainter;

// One of the pictures that the build has put into the executable, at normal and at double density.
// Only the density that the screen needs is decoded, and not before it is drawn.
class Picture {
public:
    explicit Picture(const QString& name) : name(name) {}

    static QImage load(const QString& name, int density = 1);

    QSize size() const;
    void draw(QPainter& painter, const QRect& target) const;

private:
    QString name;
    mutable QPixmap decoded;
    mutable int decodedDensity = 0;
};
