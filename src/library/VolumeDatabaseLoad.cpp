#include "library/VolumeDatabaseLoad.h"

#include "library/DatabaseLoad.h"
#include "library/IPodVolume.h"
#include "library/PlayCounts.h"

namespace VolumeDatabaseLoad {

namespace {

const QString kFolder = QStringLiteral("iPod_Control/iTunes/");

} // namespace

QString databasePath(IPodVolume& volume)
{
    QString error;
    const QString compressed = kFolder + QStringLiteral("iTunesCDB");
    if (const std::unique_ptr<SourceFile> file = volume.open(compressed, &error); file && file->size() > 0)
        return compressed;
    const QString plain = kFolder + QStringLiteral("iTunesDB");
    return volume.exists(plain) ? plain : QString();
}

DatabaseReport load(IPodVolume& volume, const QString& path, Library& library, const UiText& uiText, QString* error)
{
    const std::optional<QByteArray> bytes = volume.readWhole(path, kMaxDatabaseBytes, error);
    if (!bytes) {
        library.SongTable.clear();
        library.PlaylistTable.clear();
        library.SongCount = 0;
        return {};
    }
    DatabaseReport report = DatabaseLoad::LoadDatabaseFromBytes(*bytes, library, uiText);
    if (!report.isDatabase)
        return report;
    QString reason;
    const QString playCountsPath = kFolder + QStringLiteral("Play Counts");
    if (!volume.exists(playCountsPath))
        report.playCounts = PlayCountsState::Absent;
    else if (const std::optional<QByteArray> counts = volume.readWhole(playCountsPath, kMaxPlayCountsBytes, &reason))
        report.playCounts = PlayCounts::merge(*counts, library.SongTable);
    else
        report.playCounts = PlayCountsState::Unreadable;
    return report;
}

} // namespace VolumeDatabaseLoad
