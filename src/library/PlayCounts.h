#pragma once

#include "library/DatabaseReport.h"
#include "library/SongRecord.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The Play Counts file the device writes beside its database after the last
// sync: what was played, skipped and rated since. Its entry i belongs to the
// database's i-th track record. The file is only read, never changed: the
// counts are merged into the songs on every load.
namespace PlayCounts {

// "Play Counts" in the database's folder (its name matched without regard
// to case); empty when there is none.
QString fileBeside(const QString& databasePath);

// Merges the file's entries into `songs` (in track-record order). A file
// that is short or damaged changes nothing.
PlayCountsState merge(QByteArrayView bytes, QList<SongRecord>& songs);

// Reads and merges the file beside the database; Absent when there is none.
PlayCountsState mergeFileBeside(const QString& databasePath, QList<SongRecord>& songs);

// The log line for a file that was ignored; empty when it was merged or absent.
QString ignoredLine(PlayCountsState state);

} // namespace PlayCounts
