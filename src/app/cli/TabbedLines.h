#pragma once

#include "library/SongRecord.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

// The tab-separated lines zopra-cli prints: one value per column, a tab, CR
// or LF inside a value written as one blank so that every record stays on
// one line, and any other control character as "_".
class CliArgs;

namespace TabbedLines {

QString line(const QStringList& values);

// Which columns a song line has: the usual ones, or those followed by the
// fields that the list does not show.
enum class SongFields { Usual, All };

// "--all-fields", the option that asks for them, and what the parsed
// arguments ask for.
QCommandLineOption allFieldsOption();
SongFields songFields(const CliArgs& args);

// The header and the line of one song, as the songs and playlist commands print them.
QString songHeader(SongFields fields = SongFields::Usual);
QString songLine(const SongRecord& song, SongFields fields = SongFields::Usual);

} // namespace TabbedLines
