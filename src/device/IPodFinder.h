#pragma once

#include "device/BoundedCalls.h"
#include "library/StopFn.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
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
// folder (an iPod whose database is gone). Each drive is looked at on its own
// with a bounded wait: a volume that does not answer is skipped, said through
// `noAnswer`, and asked again at the next search. It knows nothing of
// questions: its host runs it off the window's thread and asks the user when
// it finds nothing.
class IPodFinder
{
public:
    // What is in one root: an iPod, or nothing.
    using Look = std::function<std::optional<FoundIPod>(const QString& root)>;
    struct Options
    {
        std::chrono::milliseconds probeLimit{2000};
        Look look; // empty: lookIn
        std::function<void(const QString& root)> noAnswer;
    };

    // The search ends without a result before the next drive once
    // `stopRequested` turns true (the window that asked has gone).
    explicit IPodFinder(const DriveList& driveList, StopFn stopRequested = {});
    IPodFinder(const DriveList& driveList, StopFn stopRequested, Options options);

    // Reads the drive list from the system: when the window is made and on Retry.
    void readDrives();
    // Searches `root` before every drive of the list from now on, as a
    // folder given on the command line is.
    void preferRoot(const QString& root);

    // One pass over the drives as last read; nothing when none holds an iPod.
    std::optional<FoundIPod> search() const;
    // The iPod in `root` alone, if it holds one.
    static std::optional<FoundIPod> lookIn(const QString& root);
    // The same with the bounded wait; a root that did not answer holds nothing.
    std::optional<FoundIPod> probe(const QString& root) const;

    // Whether a drive of the list as it stands now holds a database or a
    // music folder; the missing-iPod question looks with it while it waits.
    bool iPodAttached() const;

    QStringList drives() const;

    // The log's line for a volume that did not answer.
    static QString noAnswerLine(const QString& root);

private:
    bool stopped() const { return m_stopRequested && m_stopRequested(); }

    // The answer for `root`, or nothing when it did not come in time.
    std::optional<std::optional<FoundIPod>> probeOnce(const QString& root) const;

    const DriveList& m_driveList;
    StopFn m_stopRequested;
    Options m_options;
    std::unique_ptr<BoundedCalls> m_calls;
    QStringList m_preferred;
    QStringList m_drives;
};
