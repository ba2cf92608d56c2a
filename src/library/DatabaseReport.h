#pragma once

#include <QStringList>
#include <QtGlobal>

// What became of the device's Play Counts file in a load: absent (the usual
// case after a sync), merged into the songs, or ignored because it was too
// short, damaged or unreadable.
enum class PlayCountsState { Absent, Merged, Short, Damaged, Unreadable };

// What a database load found besides the tables: whether the file could be
// read, whether it was a database at all, and where the walk stopped when it
// met damage before the end.
struct DatabaseReport
{
    bool readable = false;   // the file was opened and read as far as the walk went
    bool isDatabase = false; // the file began with "mhbd", or another kind of device database opened
    qint64 damagedAt = -1;   // the byte where the walk stopped at damage; -1 when it reached the end
    PlayCountsState playCounts = PlayCountsState::Absent;
    // What the load could not read, or read another way, each said once:
    // "ratings are not in this database". For the log and standard error.
    QStringList notes;

    bool damaged() const { return damagedAt >= 0; }
};
