#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// Play Counts files as a device writes them: a 0x60-byte header and one
// entry per track, fields placed by hand.
namespace PlayCountsFile {

struct Entry
{
    quint32 plays = 0;
    quint32 lastPlayed = 0; // device time (seconds since 1904)
    quint32 rating = 0;
    quint32 skips = 0;
    quint32 lastSkipped = 0;
};

// Fields past `entryLength` are left out, as older devices leave them.
QByteArray bytes(const QList<Entry>& entries, quint32 entryLength = 0x1c);

// Writes the file as "Play Counts" in the folder of `databasePath`.
bool writeBeside(const QString& databasePath, const QByteArray& bytes);

} // namespace PlayCountsFile
