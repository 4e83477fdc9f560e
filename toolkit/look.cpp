#include "toolkit/look.h"

#include "toolkit/twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QTranslator>
#include <QtMath>

namespace {

// The few texts that Qt itself puts on our screens: the dialogs' buttons and the menu of a text box.
class RussianTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* source, const char*, int) const override
    {
        return texts.value(QString(source).remove('&'));
    }

private:
    const QHash<QString, QString> texts{
        {"OK", "ОК"},          {"Cancel", "Отмена"},           {"Yes", "Да"},
        {"No", "Нет"},         {"Undo", "Отменить"},           {"Redo", "Повторить"},
        {"Cut", "Вырезать"},   {"Copy", "Копировать"},         {"Paste", "Вставить"},
        {"Delete", "Удалить"}, {"Select All", "Выделить всё"},
    };
};

// The captions fit their places in Arial's metrics, which Liberation Sans shares. The stand-ins that the system
// would choose are too wide, and its search for them slows the start. A bitmap font does not scale to our sizes.
QString installedFamily(const char* wanted)
{
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {wanted, "Arial"}) {
        if (installed.contains(family) && QFontDatabase::isSmoothlyScalable(family))
            return family;
    }
    return "Liberation Sans";
}

} // namespace

QFont Font::toQt() const
{
    QFont font(installedFamily(family));
    constexpr int twipsPerPoint = 20;
    font.setPixelSize(qFloor(points * twipsPerPoint / twipsPerPixel()));
    font.setWeight(weight);
    font.setUnderline(underlined);
    font.setStretch(stretch);
    return font;
}

void prepareLook()
{
    QApplication::setDesktopSettingsAware(false);
    // At a true 150% the windows would be taller than a 1920x1080 screen.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    shrinkFactor();
}

void applyLook()
{
    QApplication::setStyle("Fusion");

    QPalette palette(colour::buttonFace, colour::buttonFace);
    palette.setColor(QPalette::Highlight, QColor(0x1F, 0x4F, 0xD8));
    palette.setColor(QPalette::HighlightedText, colour::white);
    QApplication::setPalette(palette);

    QApplication::setFont(Font{.family = "Arial"}.toQt());
    QApplication::installTranslator(new RussianTexts(qApp));
}
