#pragma once

#include <QChar>
#include <QString>

class FreeSpaceService;
class UiText;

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

// "12.50 GB Free", "512 MB Free", or the empty text when the free space of the
// volume holding `path` cannot be had.
QString DriveFreeSpaceText(const QString& path, const FreeSpaceService& service, const UiText& uiText,
                           NumberSigns signs = {});
