#pragma once

#include <QString>

// The form a text is searched in: without accents and without regard to case,
// so that "cafe" finds "Café" and "zoe" finds "Zoë".
QString searchFold(const QString& text);
