#pragma once

#include <QChar>
#include <QString>

// The grouping and decimal signs of the user's locale; the size texts take
// them from the caller, not from the interface language.
struct NumberSigns
{
    QChar group = u',';
    QChar decimal = u'.';

    // The signs of the user's locale.
    static NumberSigns ofUserLocale();
};

// "4.77 MB": divides by 1024 while the value is above 1023, two decimals, no grouping.
QString FormatByteSize(double bytes, QChar decimalSign = u'.');
