#include "transfer/OutputPath.h"

#include "library/TrimBlanks.h"
#include "transfer/PatternTokens.h"
#include "transfer/PrintableText.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextBoundaryFinder>

namespace OutputPath {

namespace {

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// Blanks beside a folder separator go, and runs of blanks become one.
// Repeating until nothing changes gives what one pass per character gives.
void squeezeBlanks(QString& text)
{
    if (!text.contains(QStringLiteral("\\ ")) && !text.contains(QStringLiteral(" \\"))
        && !text.contains(QStringLiteral("  ")))
        return;
    QString before;
    do {
        before = text;
        text.replace(QStringLiteral("\\ "), QStringLiteral("\\"));
        text.replace(QStringLiteral(" \\"), QStringLiteral("\\"));
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    } while (text != before);
}

// The names Windows keeps for devices, in lower case: a file or folder of
// such a name cannot be made or opened there, whatever its extension.
bool isDeviceName(const QString& name)
{
    static const QSet<QString> kDevices = [] {
        QSet<QString> devices = {QStringLiteral("con"), QStringLiteral("prn"),    QStringLiteral("aux"),
                                 QStringLiteral("nul"), QStringLiteral("conin$"), QStringLiteral("conout$")};
        for (const QString& port : {QStringLiteral("com"), QStringLiteral("lpt")}) {
            for (char16_t digit = u'0'; digit <= u'9'; ++digit)
                devices.insert(port + QChar(digit));
            // Windows takes the superscript digits for ports too.
            for (char16_t digit : {u'\u00b9', u'\u00b2', u'\u00b3'})
                devices.insert(port + QChar(digit));
        }
        return devices;
    }();
    return kDevices.contains(name.toLower());
}

// Windows drops dots and blanks at the end of a name; NTFS mounted elsewhere
// refuses such names outright.
QString withoutTrailingDotsAndBlanks(const QString& name)
{
    qsizetype end = name.size();
    while (end > 0 && (name.at(end - 1) == u'.' || name.at(end - 1) == u' '))
        --end;
    return name.left(end);
}

// A folder name is cut first, so that no blank the cut leaves stays at its
// end. An empty name (an empty value, a doubled separator) becomes "_": the
// file system would fold the level away, and the file would land elsewhere
// than its reserved name says.
QString folderName(const QString& name)
{
    const QString kept = withoutTrailingDotsAndBlanks(fitName(name, kMaxComponentBytes));
    return kept.isEmpty() ? QStringLiteral("_") : notDeviceName(kept);
}

QString fitComponents(const QString& relative, const QString& extension, const PathPlatform& platform)
{
    QStringList parts = relative.split(u'\\');
    for (qsizetype i = 0; i < parts.size() - 1; ++i)
        parts[i] = folderName(parts[i]);
    parts.last() = fileName(parts.last(), extension, platform);
    return parts.join(u'\\');
}

// The rule of the playlist lines and the log, so that a name is written the
// same in the file system and in every line that points to it.
void replaceControlCharacters(QString& text)
{
    text = PrintableText::of(text);
}

} // namespace

void ensureValidFileString(QString& filename, bool isPath)
{
    filename.remove(u'?');
    if (!isPath)
        filename.remove(u'/');
    filename.remove(u'*');
    if (!isPath) {
        filename.remove(u'.');
        filename.remove(u':');
    }
    for (QChar c : {u'<', u'>', u'|', u'"'})
        filename.remove(c);
    replaceControlCharacters(filename);
}

QString prepareOutputFolder(const QString& folderBoxText, const PathPlatform& platform)
{
    QString folder = trimBlanks(folderBoxText);
    if (folder.isEmpty() || !isSeparator(folder.back()))
        folder += u'\\';
    if (!platform.folderTakesAnyCharacter)
        ensureValidFileString(folder, true);
    return folder;
}

// Only the file name gives the extension, so that it never holds a
// separator (a dot in a folder name would otherwise start it).
QString sourceExtension(const QString& sourcePath)
{
    qsizetype nameStart = sourcePath.size();
    while (nameStart > 0 && !isSeparator(sourcePath.at(nameStart - 1)) && sourcePath.at(nameStart - 1) != u':')
        --nameStart;
    const qsizetype dot = sourcePath.lastIndexOf(u'.');
    if (dot < nameStart)
        return {};
    QString extension = sourcePath.mid(dot, 10);
    replaceControlCharacters(extension);
    return extension;
}

namespace {

// The row's text for a token, trimmed.
QString valueOf(const SongRow& row, PatternTokens::Field field)
{
    using PatternTokens::Field;
    switch (field) {
    case Field::Artist:
        return trimBlanks(row.Artist);
    case Field::Album:
        return trimBlanks(row.Album);
    case Field::Title:
        return trimBlanks(row.Title);
    case Field::Genre:
        return trimBlanks(row.Genre);
    case Field::Track:
        return trimBlanks(row.Track);
    case Field::Year:
        return trimBlanks(row.Year);
    case Field::AlbumArtist:
        return trimBlanks(row.AlbumArtist.isEmpty() ? row.Artist : row.AlbumArtist);
    case Field::Composer:
        return trimBlanks(row.Composer);
    case Field::Disc:
        return row.disc > 0 ? QString::number(row.disc) : QString();
    }
    return {};
}

bool hasNoArtistOrAlbum(const SongRow& row)
{
    return row.Artist.isEmpty() && row.Album.isEmpty();
}

} // namespace

QString buildRelativePath(const SongRow& row, const QString& pattern, const QString& unknownText,
                          const QString& extension, const PathPlatform& platform)
{
    QString relative;
    if (hasNoArtistOrAlbum(row)) {
        relative = unknownText + u'\\' + row.Title;
    } else {
        // The pattern's own "/" separate folders; a "/" left is a value's, and
        // the cleaning below removes it.
        relative = PatternTokens::expand(
            pattern, [&row](const PatternTokens::Token& token) { return valueOf(row, token.field); });
        squeezeBlanks(relative);
    }
    ensureValidFileString(relative, false);
    return fitComponents(relative, extension, platform);
}

BuiltPath buildFilePath(const SongRow& row, const QString& pattern, const QString& outputFolder,
                        const QString& unknownText, const QString& extension, const PathPlatform& platform)
{
    QString folderForLog;
    if (!hasNoArtistOrAlbum(row)) {
        folderForLog = PatternTokens::expand(pattern, [&row](const PatternTokens::Token& token) {
            return token.field == PatternTokens::Field::Title ? QString() : valueOf(row, token.field);
        });
    }
    return {outputFolder + buildRelativePath(row, pattern, unknownText, extension, platform),
            outputFolder + folderForLog};
}

QString visibleName(const QString& name, const QString& extension, const PathPlatform& platform)
{
    const QString& first = name.isEmpty() ? extension : name; // the whole name, without joining it
    if (platform.leadingDotHides && (first.isEmpty() || first.startsWith(u'.')))
        return u'_' + name;
    return name;
}

// Windows reads a device's name up to the first dot, blanks before the dot
// ignored: "nul .txt" is the device too.
QString notDeviceName(const QString& name)
{
    qsizetype end = name.indexOf(u'.');
    if (end < 0)
        end = name.size();
    while (end > 0 && name.at(end - 1) == u' ')
        --end;
    if (!isDeviceName(name.left(end)))
        return name;
    return name.left(end) + u'_' + name.mid(end);
}

// Made visible and kept from a device's name before it is cut, so that the
// cut counts the underscore too.
QString fileName(const QString& name, const QString& extension, const PathPlatform& platform)
{
    const int extensionBytes = int(QFile::encodeName(extension).size());
    return fitName(notDeviceName(visibleName(name, extension, platform)), kMaxComponentBytes - extensionBytes);
}

QString fitName(const QString& name, int maxBytes)
{
    if (QFile::encodeName(name).size() <= maxBytes)
        return name;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype fits = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        if (QFile::encodeName(name.left(at)).size() > maxBytes)
            break;
        fits = at;
    }
    // A first grapheme longer than the limit leaves nothing to keep.
    return fits > 0 ? name.left(fits) : QStringLiteral("_");
}

QString toFileSystemPath(const QString& path)
{
    return QDir::toNativeSeparators(QString(path).replace(u'\\', u'/'));
}

QString parentOf(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path.at(i)))
            return path.left(i);
    }
    return {};
}

QString fileNameOf(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path.at(i)))
            return path.mid(i + 1);
    }
    return path;
}

bool isInsideFolder(const QString& path, const QString& folder)
{
    const QString cleanPath = QDir::cleanPath(QString(path).replace(u'\\', u'/'));
    QString cleanFolder = QDir::cleanPath(QString(folder).replace(u'\\', u'/'));
    if (!cleanFolder.endsWith(u'/'))
        cleanFolder += u'/';
    return cleanPath.size() > cleanFolder.size() && cleanPath.startsWith(cleanFolder);
}

QString withNameSuffix(const QString& relative, const QString& extension, const QString& suffix)
{
    const qsizetype nameStart = std::max(relative.lastIndexOf(u'\\'), relative.lastIndexOf(u'/')) + 1;
    const int room = kMaxComponentBytes - int(QFile::encodeName(suffix + extension).size());
    return relative.left(nameStart) + fitName(relative.mid(nameStart), room) + suffix;
}

} // namespace OutputPath
