#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reading back a CSV text as LibraryCsv writes it (RFC 4180): fields split at
// commas, a quoted field with its doubled quotes made single and its commas
// and line breaks kept, records ended by CR LF or LF. Blank lines are no
// records. Lenient: a quote inside an unquoted field is a quote.
namespace CsvRecords {

QList<QStringList> parse(const QString& text);

} // namespace CsvRecords
