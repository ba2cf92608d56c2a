#include "TabbedLines.h"

#include "CliArgs.h"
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
            QStringLiteral("Adds the columns AlbumArtist, Composer, Disc, Discs and LengthMs to every song.")};
}

SongFields songFields(const CliArgs& args)
{
    return args.isSet(QStringLiteral("all-fields")) ? SongFields::All : SongFields::Usual;
}

QString songHeader(SongFields fields)
{
    QStringList names{QStringLiteral("TrackId"),    QStringLiteral("Title"),      QStringLiteral("Artist"),
                      QStringLiteral("Album"),      QStringLiteral("Genre"),      QStringLiteral("FileSize"),
                      QStringLiteral("Year"),       QStringLiteral("Track"),      QStringLiteral("BitRate"),
                      QStringLiteral("SourcePath"), QStringLiteral("Description")};
    if (fields == SongFields::All)
        names << QStringLiteral("AlbumArtist") << QStringLiteral("Composer") << QStringLiteral("Disc")
              << QStringLiteral("Discs") << QStringLiteral("LengthMs");
    return line(names);
}

QString songLine(const SongRecord& song, SongFields fields)
{
    QStringList values{QString::number(song.TrackId),
                       song.Title,
                       song.Artist,
                       song.Album,
                       song.Genre,
                       QString::number(song.FileSize),
                       song.Year,
                       song.Track,
                       song.BitRate,
                       song.SourcePath,
                       song.Description};
    if (fields == SongFields::All)
        values << song.AlbumArtist << song.Composer << QString::number(song.Disc) << QString::number(song.Discs)
               << QString::number(song.LengthMs);
    return line(values);
}

} // namespace TabbedLines
