#include "library/DeviceDatabaseLoad.h"

#include "core/DeviceDatabase.h"
#include "library/MediaLibraryLoad.h"
#include "library/ShuffleLoad.h"
#include "library/TagSongSource.h"

#include <QDir>
#include <QFileInfo>

namespace DeviceDatabaseLoad {

namespace {

DatabaseReport loadMediaLibrary(const QString& databaseFile, Library& library, const UiText& uiText,
                                ProgressSink* progress, const StopFn& stopRequested)
{
    DatabaseReport report = MediaLibraryLoad::load(databaseFile, library, uiText, progress, stopRequested);
    const QString root = rootOf(databaseFile);
    if (report.isDatabase || !TagSongSource::hasMusicFolder(root))
        return report;
    const QList<TagSongSource::LeftOutFile> leftOut =
        TagSongSource::load(root, library, uiText, progress, stopRequested);
    report.notes.append(QStringLiteral("the songs were read from the tags of the files instead"));
    report.notes.append(TagSongSource::leftOutLines(leftOut, false));
    report.readable = true;
    report.isDatabase = true;
    return report;
}

} // namespace

DatabaseReport load(const QString& databaseFile, Library& library, const UiText& uiText, ProgressSink* progress,
                    const StopFn& stopRequested, DatabaseLoad::Tables tables)
{
    switch (DeviceDatabase::kindOf(databaseFile)) {
    case DeviceDatabase::Kind::MediaLibrary:
        return loadMediaLibrary(databaseFile, library, uiText, progress, stopRequested);
    case DeviceDatabase::Kind::ShuffleSd:
        return ShuffleLoad::load(databaseFile, library, uiText, progress, stopRequested);
    case DeviceDatabase::Kind::ITunesDb:
    case DeviceDatabase::Kind::None:
        break;
    }
    return DatabaseLoad::LoadDatabase(databaseFile, library, uiText, progress, stopRequested, tables);
}

QString rootOf(const QString& databaseFile)
{
    const QFileInfo info(databaseFile);
    QDir root = info.absoluteDir();
    return root.cdUp() && root.cdUp() ? root.absolutePath() : info.absolutePath();
}

} // namespace DeviceDatabaseLoad
