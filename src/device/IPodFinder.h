#pragma once

#include "library/StopFn.h"

#include <QString>
#include <QStringList>

#include <optional>

class DriveList;

// Where the search found the iPod: the drive's root and its database file,
// empty when the iPod has songs but no database.
struct FoundIPod
{
    QString root;
    QString databaseFile;
};

// The iPod search over the drive list: the first drive in list order whose
// database exists wins; when no drive has one, the first that has a music
// folder (an iPod whose database is gone). It reads the disks and knows
// nothing of threads or questions: its host runs it off the window's thread
// and asks the user when it finds nothing.
class IPodFinder
{
public:
    // The search ends without a result before the next drive once
    // `stopRequested` turns true (the window that asked has gone).
    explicit IPodFinder(const DriveList& driveList, StopFn stopRequested = {});

    // Reads the drive list from the system: when the window is made and on Retry.
    void readDrives();
    // Searches `root` before every drive of the list from now on, as a
    // folder given on the command line is.
    void preferRoot(const QString& root);

    // One pass over the drives as last read; nothing when none holds an iPod.
    std::optional<FoundIPod> search() const;
    // The iPod in `root` alone, if it holds one.
    static std::optional<FoundIPod> lookIn(const QString& root);

    // Whether a drive of the list as it stands now holds a database or a
    // music folder; the missing-iPod question looks with it while it waits.
    bool iPodAttached() const;

    QStringList drives() const;

private:
    bool stopped() const { return m_stopRequested && m_stopRequested(); }

    const DriveList& m_driveList;
    StopFn m_stopRequested;
    QStringList m_preferred;
    QStringList m_drives;
};
