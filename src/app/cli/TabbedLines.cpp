#include "TabbedLines.h"

#include "CliArgs.h"
#include "library/SongFieldTexts.h"
#include "transfer/PrintableText.h"

namespace TabbedLines {

QString line(const QStringList& values)
{
    QStringList cells;
    cells.reserve(values.size());
    for (QString value : values) {
        for (QChar& c : value) {
            if (c == u'\t' || c == u'\r' || c == u'\n')
                c = u' ';
        }
        cells.append(PrintableText::of(value));
    }
    return cells.join(u'\t') + u'\n';
}

QCommandLineOption allFieldsOption()
{
    return {QStringLiteral("all-fields"),
            QStringLiteral("Adds the columns AlbumArtist, Composer, Disc, Discs, LengthMs, Rating (stars 0-5), "
                           "PlayCount, LastPlayed (ISO 8601, UTC), SkipCount and Compilation (0/1) to every song.")};
}

SongFields songFields(const CliArgs& args)
{
    return args.isSet(QStringLiteral("all-fields")) ? SongFields::All : SongFields::Usual;
}

QString songHeader(SongFields fields)
{
    QStringList names = SongFieldTexts::usualNames();
    if (fields == SongFields::All)
        names << SongFieldTexts::extraNames();
    return line(names);
}

QString songLine(const SongRecord& song, SongFields fields)
{
    QStringList values = SongFieldTexts::usualValues(song);
    if (fields == SongFields::All)
        values << SongFieldTexts::extraValues(song);
    return line(values);
}

} // namespace TabbedLines
