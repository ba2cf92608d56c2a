#pragma once

#include "library/SongRecord.h"

#include <QString>
#include <QStringList>

// A song's fields as texts, in the order the listings print them: the usual
// columns, then every further field the reader keeps. The command line's
// listings and the library.csv of a copy share them.
namespace SongFieldTexts {

QStringList usualNames();
QStringList usualValues(const SongRecord& song);

QStringList extraNames();
QStringList extraValues(const SongRecord& song);

// The rating as whole stars, 0-5.
int stars(qint32 rating);

// ISO 8601 in UTC ("2024-03-01T18:30:00Z"); empty for 0 (never).
QString timeText(qint64 unixTime);

} // namespace SongFieldTexts
