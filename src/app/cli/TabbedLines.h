#pragma once

#include "library/SongRecord.h"

#include <QString>
#include <QStringList>

// The tab-separated lines zopra-cli prints: one value per column, a tab, CR
// or LF inside a value written as one blank so that every record stays on
// one line, and any other control character as "_".
namespace TabbedLines {

QString line(const QStringList& values);

// The header and the line of one song, as the songs and playlist commands print them.
QString songHeader();
QString songLine(const SongRecord& song);

} // namespace TabbedLines
