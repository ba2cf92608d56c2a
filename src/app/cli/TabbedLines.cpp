#include "TabbedLines.h"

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

QString songHeader()
{
    return line({QStringLiteral("TrackId"), QStringLiteral("Title"), QStringLiteral("Artist"), QStringLiteral("Album"),
                 QStringLiteral("Genre"), QStringLiteral("FileSize"), QStringLiteral("Year"), QStringLiteral("Track"),
                 QStringLiteral("BitRate"), QStringLiteral("SourcePath"), QStringLiteral("Description")});
}

QString songLine(const SongRecord& song)
{
    return line({QString::number(song.TrackId), song.Title, song.Artist, song.Album, song.Genre,
                 QString::number(song.FileSize), song.Year, song.Track, song.BitRate, song.SourcePath,
                 song.Description});
}

} // namespace TabbedLines
