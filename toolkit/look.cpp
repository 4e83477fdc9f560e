#include "toolkit/look.h"

#include "toolkit/twips.h"

#include <QApplication>
#include <QHash>
#include <QPalette>
#include <QTranslator>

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

} // namespace

QFont Font::toQt() const
{
    // The captions fit their places in Arial's metrics, which Liberation Sans shares; other stand-ins are too wide.
    QFont font(QStringList{family, "Arial", "Liberation Sans"});
    font.setStyleStrategy(QFont::ForceOutline);
    font.setPixelSize(toPixels(points * twipsPerPoint));
    font.setWeight(weight);
    font.setUnderline(underlined);
    font.setStretch(stretch);
    return font;
}

void ignoreDesktopSettings()
{
    QApplication::setDesktopSettingsAware(false);
    // At a true 150% the windows would be taller than a 1920x1080 screen.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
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
