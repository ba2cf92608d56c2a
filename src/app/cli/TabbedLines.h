#pragma once

#include "library/SongRecord.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The tab-separated lines zopra-cli prints: one value per column, a tab, CR
// or LF inside a value written as one blank so that every record stays on
// one line, and any other control character as "_". A line goes to the
// stream as soon as it is made, through one buffer that every line reuses,
// so that printing 100,000 songs makes no string per value and none that
// grows with the output.
class CliArgs;

namespace TabbedLines {

// Which columns a song line has: the usual ones, or those followed by the
// fields that the list does not show.
enum class SongFields { Usual, All };

// "--all-fields", the option that asks for them, and what the parsed
// arguments ask for.
QCommandLineOption allFieldsOption();
SongFields songFields(const CliArgs& args);

class Writer
{
public:
    explicit Writer(QTextStream& out) : m_out(out) {}

    void line(const QStringList& values);
    // The header and the line of one song, as the songs and playlist commands print them.
    void songHeader(SongFields fields = SongFields::Usual);
    void songLine(const SongRecord& song, SongFields fields = SongFields::Usual);

private:
    void appendCell(const QString& value);

    QTextStream& m_out;
    QString m_line;
};

} // namespace TabbedLines
