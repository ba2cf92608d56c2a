#pragma once

#include <QLocale>

// The tests see the same numbers, dates and collation on every machine:
// English as written in the United States, whatever the machine's locale.
// (CTest also runs them with LC_ALL=C.UTF-8.) A test that wants another
// language sets it and puts this one back.
inline void pinTestLocale()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
