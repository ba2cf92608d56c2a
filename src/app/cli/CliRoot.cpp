#include "CliRoot.h"

#include "CliArgs.h"
#include "core/DeviceDatabase.h"
#include "core/IPodPath.h"
#include "device/DiskImageVolume.h"
#include "device/ImageFile.h"
#include "device/ImageMapFile.h"
#include "library/DatabaseLoad.h"
#include "library/DeviceDatabaseLoad.h"
#include "library/PlayCounts.h"
#include "library/TagSongSource.h"
#include "library/UnlistedSongs.h"
#include "library/VolumeDatabaseLoad.h"
#include "transfer/PrintableText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool CliRoot::resolve(const QString& argument, QString* error)
{
    const QFileInfo info(argument);
    if (info.isDir()) {
        m_iPodRoot = info.absoluteFilePath();
        m_databasePath = DeviceDatabase::find(m_iPodRoot).file;
        if (m_databasePath.isEmpty()) {
            *error = QStringLiteral("no iPod database under %1").arg(QDir::toNativeSeparators(argument));
            return false;
        }
        return true;
    }
    if (!info.exists()) {
        *error = QStringLiteral("no such file or folder: %1").arg(QDir::toNativeSeparators(argument));
        return false;
    }
    if (!info.isFile()) {
        *error = QStringLiteral("no iPod database at %1").arg(QDir::toNativeSeparators(argument));
        return false;
    }
    m_databasePath = info.absoluteFilePath();
    m_iPodRoot = DeviceDatabaseLoad::rootOf(m_databasePath);
    return true;
}

bool CliRoot::load(const UiText& uiText, Library& library, QString* error, QString* damage,
                   DatabaseLoad::Tables tables) const
{
    QString reason;
    const DatabaseReport report =
        m_volume ? VolumeDatabaseLoad::load(*m_volume, m_databasePath, library, uiText, &reason)
                 : DeviceDatabaseLoad::load(m_databasePath, library, uiText, nullptr, {}, tables);
    const QString path = m_volume ? m_volume->description() + QStringLiteral(": ") + m_databasePath
                                  : QDir::toNativeSeparators(m_databasePath);
    if (!report.readable) {
        *error = !report.notes.isEmpty()
                     ? report.notes.join(u'\n')
                     : QStringLiteral("cannot read %1").arg(path) + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
        return false;
    }
    if (!report.isDatabase) {
        *error =
            report.notes.isEmpty() ? QStringLiteral("not an iPod database: %1").arg(path) : report.notes.join(u'\n');
        return false;
    }
    QStringList notes = report.notes;
    if (report.damaged())
        notes << QStringLiteral("database damaged at byte %1: the songs after it are missing").arg(report.damagedAt);
    if (const QString playCounts = PlayCounts::ignoredLine(report.playCounts); !playCounts.isEmpty())
        notes << playCounts;
    *damage = notes.join(u'\n');
    return true;
}

QCommandLineOption CliRoot::fromFilesOption()
{
    return {QStringLiteral("from-files"),
            QStringLiteral("Reads the songs from the tags of the files under ROOT's iPod_Control/Music, and of the "
                           "audio files elsewhere on ROOT, instead of the database.")};
}

bool CliRoot::open(const CliArgs& args, Library& library, QTextStream& err, QString* error, DatabaseLoad::Tables tables)
{
    const QString& argument = args.positional()[0];
    const bool image = looksLikeImage(argument);
    if (image && args.isSet(QStringLiteral("from-files"))) {
        *error = QStringLiteral("--from-files reads a mounted iPod folder, not a disk image");
        return false;
    }
    if (!args.isSet(QStringLiteral("from-files"))) {
        QString damage;
        const bool resolved =
            image ? openImage(argument, args.value(QStringLiteral("map")), error) : resolve(argument, error);
        if (!resolved || !load(args.uiText(), library, error, &damage, tables))
            return false;
        // A damaged database still lists what was read before the damage.
        if (!damage.isEmpty())
            err << damage << '\n';
        return true;
    }
    if (!resolveMusicRoot(argument, error))
        return false;
    reportLeftOut(TagSongSource::load(m_iPodRoot, library, args.uiText()), args.isSet(QStringLiteral("verbose")), err);
    for (const QString& line : TagSongSource::foundLines(library))
        err << PrintableText::of(line) << '\n';
    return true;
}

QCommandLineOption CliRoot::unlistedOption(const QString& defaultNote)
{
    return {QStringLiteral("unlisted"),
            QStringLiteral("Song files on the iPod that its database does not name: add (read from their tags, to the "
                           "master playlist and to the last one, \"Not in the database\") or skip (")
                + defaultNote + QStringLiteral(")."),
            QStringLiteral("add|skip")};
}

bool CliRoot::addsUnlisted(const CliArgs& args, bool byDefault, bool* add, QString* error)
{
    *add = byDefault && !args.isSet(QStringLiteral("from-files"));
    if (!args.isSet(QStringLiteral("unlisted")))
        return true;
    const QString unlisted = args.value(QStringLiteral("unlisted"));
    if (unlisted != u"add" && unlisted != u"skip") {
        *error = QStringLiteral("--unlisted is add or skip, not %1").arg(unlisted);
        return false;
    }
    if (args.isSet(QStringLiteral("from-files"))) {
        *error = QStringLiteral("--unlisted and --from-files cannot be combined: --from-files reads every file");
        return false;
    }
    *add = unlisted == u"add";
    return true;
}

void CliRoot::addUnlisted(Library& library, bool verbose, QTextStream& err) const
{
    const std::vector<FoundFile> unlisted = UnlistedSongs::find(m_iPodRoot, library);
    if (unlisted.empty())
        return;
    const UnlistedSongs::Added added = UnlistedSongs::add(unlisted, library);
    if (!added.leftOut.isEmpty()) {
        for (const QString& line : TagSongSource::leftOutLines(added.leftOut, verbose))
            err << PrintableText::of(line) << '\n';
    }
    err << "added " << added.songs << " songs that are not in the database (playlist \""
        << UnlistedSongs::playlistName() << "\")\n";
}

// One line per reason (the count of files that were not audio always), and
// with --verbose each file first.
void CliRoot::reportLeftOut(const QList<TagSongSource::LeftOutFile>& leftOut, bool verbose, QTextStream& err)
{
    for (const QString& line : TagSongSource::leftOutLines(leftOut, verbose))
        err << PrintableText::of(line) << '\n';
}

QCommandLineOption CliRoot::verboseOption()
{
    return {QStringLiteral("verbose"),
            QStringLiteral("With --from-files, names every file that is left out and says why.")};
}

bool CliRoot::resolveMusicRoot(const QString& argument, QString* error)
{
    const QFileInfo info(argument);
    if (!info.isDir() || !TagSongSource::hasMusicFolder(info.absoluteFilePath())) {
        *error = QStringLiteral("no iPod_Control/Music folder under %1").arg(QDir::toNativeSeparators(argument));
        return false;
    }
    m_iPodRoot = info.absoluteFilePath();
    m_databasePath.clear();
    return true;
}

QCommandLineOption CliRoot::mapOption()
{
    return {QStringLiteral("map"),
            QStringLiteral("ddrescue's mapfile of the disk image ROOT (default: IMAGE.map or IMAGE.mapfile beside it, "
                           "when there): songs in blocks ddrescue could not read are damaged songs."),
            QStringLiteral("FILE")};
}

bool CliRoot::looksLikeImage(const QString& argument)
{
    const QFileInfo info(argument);
    if (!info.exists() || info.isDir())
        return false;
    if (!info.isFile())
        return ImageFile::isDisk(argument);
    QFile file(argument);
    return file.open(QIODevice::ReadOnly) && file.read(4) != "mhbd";
}

bool CliRoot::openImage(const QString& argument, const QString& mapArgument, QString* error)
{
    std::optional<DdrescueMap> map;
    if (!ImageMapFile::read(argument, mapArgument, &map, error))
        return false;
    QString reason;
    bool notAnImage = false;
    std::unique_ptr<DiskImageVolume> volume = DiskImageVolume::open(argument, std::move(map), &reason, &notAnImage);
    const QString shown = QDir::toNativeSeparators(argument);
    if (!volume) {
        // A file that is neither says so, the database last as for any file.
        *error = notAnImage ? QStringLiteral("%1 and not an iPod database: %2").arg(reason, shown)
                            : QStringLiteral("cannot read %1: %2").arg(shown, reason);
        return false;
    }
    m_iPodRoot = QFileInfo(argument).absoluteFilePath();
    m_databasePath = VolumeDatabaseLoad::databasePath(*volume);
    if (m_databasePath.isEmpty()) {
        *error = QStringLiteral("no iPod database in %1").arg(volume->description());
        return false;
    }
    m_volume = std::move(volume);
    return true;
}
