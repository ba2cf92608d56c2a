#pragma once

#include "transfer/TransferFailure.h"

#include <QList>
#include <QString>

#include <optional>

// The extended M3U playlist of a run's copied songs: a "#EXTM3U" header
// written when the run starts, then two lines per copied song. UTF-8, CR LF
// line ends. The file is opened and closed per song, so it is complete up to
// the last song handled even when the run stops.
class PlaylistExport
{
public:
    // `playlistPath` uses "\" or "/" as separators; empty when not exporting.
    explicit PlaylistExport(QString playlistPath = {});

    // The file name of the playlist box's text ("ExportPlaylist" when empty),
    // cleaned like a song name.
    static QString playlistName(const QString& playlistBoxText);
    // The playlist file in the run's output folder (ending in a separator).
    static QString playlistPath(const QString& outputFolder, const QString& playlistBoxText);

    bool enabled() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }

    // Replaces any earlier playlist of the same name by one holding the
    // header, creating the output folder when it does not exist yet.
    QList<TransferFailure> start() const;

    // Appends "#EXTINF:0,<title>" and the destination path (native separators,
    // so that players on this platform find it). Does nothing when disabled.
    std::optional<TransferFailure> ExportPlaylist(const QString& currentTitle, const QString& destinationPath) const;

private:
    QString m_path;
};
