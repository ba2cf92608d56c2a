#pragma once

#include <QString>

// The text without leading and trailing blanks (U+0020 only; tabs and other
// white space stay). Gives the same text back, uncopied, when there are none.
QString trimBlanks(const QString& text);
