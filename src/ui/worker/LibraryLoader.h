#pragma once

#include "library/DatabaseReport.h"
#include "ui/FileReadingProgress.h"
#include "ui/worker/LoadJob.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

struct AppState;
class IPodWorker;
class ProgressSink;
class SongSortRanks;
class StatusPanels;

// The main window's side of the jobs that read the iPod: it posts them to
// the worker and, on the window's thread, puts a finished load's tables in
// place of the old ones. At most one load runs at a time.
class LibraryLoader : public QObject
{
    Q_OBJECT

public:
    LibraryLoader(AppState& state, IPodWorker& worker, ProgressSink& bar, StatusPanels& panels,
                  QObject* parent = nullptr);

    using Loaded = std::function<void(const DatabaseReport&, SongRows& rows)>;
    // `loaded` runs once the new tables are in the shared library. A read
    // of the same file begun ahead (readAhead) is taken, not read again.
    void loadDatabase(const QString& databaseFile, Loaded loaded);
    // A step for the worker that begins the database load of `databaseFile`
    // there and then, with the texts of now: run as the iPod search finds
    // the iPod, the read does not wait for the window to take the iPod. An
    // empty file name begins nothing.
    std::function<void(const QString& databaseFile)> readAhead();
    // The files left out go to the log in `logFolder`.
    void loadFromFiles(const QString& iPodRoot, const QString& logFolder, Loaded loaded);
    // Asks on the worker whether the iPod is still there: its database, or
    // its music folder when it was found without one. While a check is out,
    // another is not asked: it would wait behind it on a stalled disk.
    void checkPresence(const QString& databaseFile, const QString& iPodRoot, std::function<void(bool)> answer);
    // Asks on the worker whether the iPod at `iPodRoot` has a music folder
    // to read songs from.
    void lookForMusicFolder(const QString& iPodRoot, std::function<void(bool)> answer);

    bool loading() const { return m_loading; }
    // The window is closing: a load stops at its next record and nothing
    // more is delivered.
    void stop() { m_stop->store(true); }

signals:
    // The sort ranks of a load's rows, made on the worker after the rows.
    void sortRanksMade(std::shared_ptr<const SongSortRanks> ranks);

private:
    // A load begun by readAhead, until loadDatabase takes it.
    struct Ahead
    {
        QString databaseFile;
        std::optional<LoadedLibrary> result; // once done
        Loaded loaded;                       // once asked for
    };

    void load(LoadJob::Read read, ProgressSink& progress, Loaded loaded);
    void aheadDone(const QString& databaseFile, LoadedLibrary result);
    // Puts a finished load's tables in the shared library and says so.
    void take(LoadedLibrary& result, const Loaded& loaded);
    // Gives the ranks of a load's rows to sortRanksMade.
    LoadJob::Ranked sayRanks();
    // Runs `look` on the worker and gives its answer on the window's thread,
    // unless the window closed by then; `then` runs in either case.
    void lookOnWorker(std::function<bool()> look, std::function<void(bool)> answer, std::function<void()> then = {});

    AppState& m_state;
    IPodWorker& m_worker;
    ProgressSink& m_bar;
    FileReadingProgress m_fileProgress;
    std::shared_ptr<std::atomic_bool> m_stop = std::make_shared<std::atomic_bool>(false);
    bool m_loading = false;
    bool m_checking = false;
    std::optional<Ahead> m_ahead;
};
