#include "TabbedLines.h"

#include "CliArgs.h"
#include "library/SongFieldTexts.h"

namespace TabbedLines {

namespace {

// The control characters: U+0000-U+001F and U+007F-U+009F.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

char16_t printable(char16_t c)
{
    if (c == u'\t' || c == u'\r' || c == u'\n')
        return u' ';
    return isControl(c) ? u'_' : c;
}

} // namespace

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

void Writer::appendCell(const QString& value)
{
    const char16_t* units = reinterpret_cast<const char16_t*>(value.constData());
    const qsizetype size = value.size();
    qsizetype clean = 0;
    while (clean < size && !isControl(units[clean]))
        ++clean;
    m_line.append(QStringView(units, clean));
    for (qsizetype i = clean; i < size; ++i)
        m_line.append(QChar(printable(units[i])));
}

void Writer::line(const QStringList& values)
{
    // Resized, not cleared: the buffer keeps its room from line to line.
    m_line.resize(0);
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            m_line.append(u'\t');
        appendCell(values[i]);
    }
    m_line.append(u'\n');
    m_out << m_line;
}

void Writer::songHeader(SongFields fields)
{
    QStringList names = SongFieldTexts::usualNames();
    if (fields == SongFields::All)
        names << SongFieldTexts::extraNames();
    line(names);
}

void Writer::songLine(const SongRecord& song, SongFields fields)
{
    QStringList values = SongFieldTexts::usualValues(song);
    if (fields == SongFields::All)
        values << SongFieldTexts::extraValues(song);
    line(values);
}

} // namespace TabbedLines
