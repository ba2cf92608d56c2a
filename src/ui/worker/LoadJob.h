#pragma once

#include "library/DatabaseReport.h"
#include "library/Library.h"
#include "library/SongRows.h"
#include "library/StopFn.h"
#include "settings/UiText.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class IPodWorker;
class ProgressSink;
class SongSortRanks;

// What a load gives the window: tables of its own, taken whole when the job
// is done, so that the list never sees a half-built table.
struct LoadedLibrary
{
    Library library;
    DatabaseReport report;
    SongRows rows; // the list's rows of the songs, built on the worker
};

// Reads the iPod's songs on the worker: from the database, or from the tags
// of its files. The window's list keeps working on the tables it has until
// the new ones come.
class LoadJob
{
public:
    using Read = std::function<DatabaseReport(Library&, const UiText&, ProgressSink*, const StopFn&)>;
    using Done = std::function<void(LoadedLibrary)>;
    using Ranked = std::function<void(std::shared_ptr<const SongSortRanks>)>;

    static Read database(const QString& databaseFile);
    // Each file left out goes to the log in `logFolder` (see DebugLog).
    static Read fromFiles(const QString& iPodRoot, const QString& logFolder);

    // Runs `read` on the worker with a copy of the texts; `done` runs on the
    // receiver's thread, unless `stop` was set by then (the window closed).
    // Once the rows are listed, their sort ranks are made on the worker and
    // given to `ranked` the same way.
    static void post(IPodWorker& worker, QObject& receiver, ProgressSink& windowProgress, Read read,
                     const UiText& uiText, std::shared_ptr<std::atomic_bool> stop, Done done, Ranked ranked);
};
