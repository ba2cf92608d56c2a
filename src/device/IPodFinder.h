#pragma once

#include "device/NoIPodPrompt.h"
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

// The iPod search: the first drive in list order whose database exists wins;
// when no drive has one, the first that has a music folder (an iPod whose
// database is gone). When none holds either the user is asked; Retry re-reads the drive list and
// searches from the first drive again.
class IPodFinder
{
public:
    // The drive list is read once here and again only on Retry. The search
    // ends without a result before the next drive once `stopRequested`
    // turns true (the window that asked has gone).
    IPodFinder(const DriveList& driveList, NoIPodPrompt& prompt, StopFn stopRequested = {});

    // The found iPod, or nothing when the user chose Quit or the search was stopped.
    std::optional<FoundIPod> FindIPod();

    // Whether a drive of the list as it stands now holds a database or a
    // music folder; the missing-iPod question looks with it while it waits.
    bool iPodAttached() const;

    const QStringList& drives() const { return m_drives; }

private:
    // True when the search is to stop.
    bool stopped() const;

    const DriveList& m_driveList;
    NoIPodPrompt& m_prompt;
    StopFn m_stopRequested;
    QStringList m_drives;
};
