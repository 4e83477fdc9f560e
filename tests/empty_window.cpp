// The benchmark's yardstick: an empty white window of the cover's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setPalette(QColor(Qt::white));
    window.resize(1079, 749);
    window.show();
    return QApplication::exec();
}
