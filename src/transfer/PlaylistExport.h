#pragma once

#include "transfer/TransferFailure.h"

#include <QList>
#include <QString>

class DestinationNames;

// The extended M3U playlist of a run: "#EXTM3U", then two lines for every
// song of the list that is in the output folder when the run ends (copied
// now or by an earlier run, or its damaged copy), in list order. UTF-8, CR LF
// line ends. The entries are given when the run ends and the file is written
// once, to a temporary file renamed into place, so a run that is stopped
// never leaves a truncated playlist and a run over a few songs still lists
// the others it finds in place.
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
    // Reserves the playlist's name beside the songs' names of the run: a song
    // that holds it keeps it and the playlist is numbered.
    void reserveIn(DestinationNames& names);
    QString path() const { return m_path; }

    // Adds "#EXTINF:0,<title>" and the destination path (native separators,
    // so that players on this platform find it). Does nothing when disabled.
    void ExportPlaylist(const QString& currentTitle, const QString& destinationPath);

    // Replaces any earlier playlist of the same name by the header and the
    // entries added so far, creating the output folder when it is missing.
    QList<TransferFailure> write() const;

private:
    QString m_path;
    QByteArray m_entries;
};
