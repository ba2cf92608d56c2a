#pragma once

#include <QString>

// The form a text is searched in: without accents and without regard to case,
// so that "cafe" finds "Café" and "zoe" finds "Zoë".
QString searchFold(const QString& text);

// Appends searchFold(text) to `out`. A text of plain ASCII, as most titles
// are, is folded straight into `out`'s room, with no string of its own.
void appendSearchFold(QString& out, const QString& text);
