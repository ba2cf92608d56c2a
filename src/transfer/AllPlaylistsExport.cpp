#include "transfer/AllPlaylistsExport.h"

#include "core/WholeFileWriter.h"
#include "transfer/FolderMaker.h"
#include "transfer/OutputPath.h"
#include "transfer/PrintableText.h"

namespace {

// Statements of a playlist file's creation, its write and its close.
constexpr int kCreateStatement = 422;
constexpr int kWriteStatement = 424;
constexpr int kCloseStatement = 426;

const QString kExtension = QStringLiteral(".m3u8");

QString cleanedName(const QString& playlistName)
{
    QString name = playlistName;
    OutputPath::ensureValidFileString(name, false);
    return OutputPath::fileName(name, kExtension, PathPlatform::host());
}

// "/" separated. A line that starts with "#" would be read as a comment:
// "./" keeps it a path.
QString relativePath(const QString& belowOutputFolder)
{
    const QString path = QString(belowOutputFolder).replace(u'\\', u'/');
    return path.startsWith(u'#') ? QStringLiteral("./") + path : path;
}

// "-1" stands for a length the database does not know.
QString secondsOf(const SongRecord& song)
{
    return song.LengthMs > 0 ? QString::number(song.LengthMs / 1000) : QStringLiteral("-1");
}

} // namespace

AllPlaylistsExport::AllPlaylistsExport(const QList<SongRecord>& songTable, DestinationNames& names,
                                       const PlacedSongs& placed, QString outputFolder)
    : m_songTable(songTable)
    , m_names(names)
    , m_placed(placed)
    , m_index(songTable)
    , m_outputFolder(std::move(outputFolder))
{}

QStringList AllPlaylistsExport::fileNames(const QList<DevicePlaylist>& playlists, NameReservations& reserved)
{
    QStringList names;
    names.reserve(playlists.size());
    for (const DevicePlaylist& playlist : playlists) {
        names.append(reserved.claimFree(cleanedName(playlist.PlayListName), kExtension) + kExtension);
    }
    return names;
}

QByteArray AllPlaylistsExport::content(const DevicePlaylist& playlist) const
{
    QString text = QStringLiteral("#EXTM3U\n");
    for (qsizetype song : m_index.songsOf(playlist)) {
        const QString placed = m_placed.placeOf(song).path;
        if (placed.isEmpty())
            continue;
        const SongRecord& record = m_songTable.at(song);
        const QString label =
            record.Artist.isEmpty() ? record.Title : record.Artist + QStringLiteral(" - ") + record.Title;
        const QString relative = relativePath(placed.mid(m_outputFolder.size()));
        text += QStringLiteral("#EXTINF:") + secondsOf(record) + u',' + PrintableText::of(label) + u'\n'
                + PrintableText::of(relative) + u'\n';
    }
    return text.toUtf8();
}

QList<TransferFailure> AllPlaylistsExport::write(const QList<DevicePlaylist>& playlists) const
{
    const QStringList names = fileNames(playlists, m_names.reservations());
    QList<TransferFailure> failures;
    for (qsizetype i = 0; i < playlists.size(); ++i) {
        const QString path = m_outputFolder + names.at(i);
        if (i == 0)
            failures += FolderMaker::makeFolderPath(path);
        const QString filePath = OutputPath::toFileSystemPath(path);
        const WholeFileWriter::Outcome outcome = WholeFileWriter::write(filePath, content(playlists.at(i)));
        if (!outcome.ok())
            failures.append({PrintableText::of(filePath) + QStringLiteral(": ") + outcome.reason,
                             TransferRoutine::ExportPlaylist,
                             outcome.byStep(kCreateStatement, kWriteStatement, kCloseStatement)});
    }
    return failures;
}
