#include "core/ByteSizeText.h"

#include <QLocale>

NumberSigns NumberSigns::ofUserLocale()
{
    const QLocale locale;
    NumberSigns signs;
    if (!locale.groupSeparator().isEmpty())
        signs.group = locale.groupSeparator().at(0);
    if (!locale.decimalPoint().isEmpty())
        signs.decimal = locale.decimalPoint().at(0);
    return signs;
}

QString FormatByteSize(double bytes, QChar decimalSign)
{
    static const char* const units[] = {"Bytes", "KB", "MB", "GB", "TB"};
    double value = bytes;
    int unit = 0;
    while (value > 1023 && unit < 4) {
        value /= 1024;
        ++unit;
    }
    QString number = QString::number(value, 'f', 2);
    number.replace(u'.', decimalSign);
    return number + u' ' + QLatin1String(units[unit]);
}
