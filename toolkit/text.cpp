#include "toolkit/text.h"

#include <QRegularExpression>

#include <string_view>

namespace {

// Qt's own encoder for this code page needs ICU, which the Windows build lacks.
char toWindows1251(char32_t character)
{
    // The bytes 0x80 to 0xBF. 0x98 is unassigned, and its zero never matches.
    using namespace std::literals;
    constexpr auto signs = U"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\0™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"sv;
    static_assert(signs.size() == 0x40);

    if (character < 0x80)
        return static_cast<char>(character);
    if (character >= U'А' && character <= U'я')
        return static_cast<char>(0xC0 + character - U'А');
    const auto index = signs.find(character);
    return index == signs.npos ? '?' : static_cast<char>(0x80 + index);
}

} // namespace

QString numberItem(int number)
{
    return QString(" %1 ").arg(number);
}

QString joinedByZones(const QStringList& items)
{
    constexpr int zoneWidth = 14;
    QString line = items.value(0);
    for (const QString& item : items.mid(1))
        line = line.leftJustified((line.size() / zoneWidth + 1) * zoneWidth) + item;
    return line;
}

QString dateTimeText(const QDateTime& moment, const QLocale& locale)
{
    const QString date = locale.toString(moment.date(), QLocale::ShortFormat);
    if (moment.time() < QTime(0, 0, 1))
        return date;

    // Only the long format has seconds, and it also has the time zone: a "t" outside quotes, perhaps in brackets.
    const QRegularExpression timeZone(R"('[^']*'(*SKIP)(*FAIL)|[(\[]?t+[)\]]?)");
    const QString format = locale.timeFormat(QLocale::LongFormat).remove(timeZone);
    return date + ' ' + locale.toString(moment.time(), format).simplified();
}

QByteArray toWindows1251(const QString& text)
{
    QByteArray bytes;
    for (const char32_t character : text.toUcs4())
        bytes += toWindows1251(character);
    return bytes;
}
