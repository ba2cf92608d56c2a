#include "ui/worker/LibraryLoader.h"

#include "core/IPodPath.h"
#include "settings/AppState.h"
#include "ui/worker/IPodWorker.h"
#include "ui/worker/LoadJob.h"

LibraryLoader::LibraryLoader(AppState& state, IPodWorker& worker, ProgressSink& bar, StatusPanels& panels,
                             QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_worker(worker)
    , m_bar(bar)
    , m_fileProgress(bar, panels, state.uiText)
{}

void LibraryLoader::loadDatabase(const QString& databaseFile, Loaded loaded)
{
    load(LoadJob::database(databaseFile), m_bar, std::move(loaded));
}

void LibraryLoader::loadFromFiles(const QString& iPodRoot, const QString& logFolder, Loaded loaded)
{
    load(LoadJob::fromFiles(iPodRoot, logFolder), m_fileProgress, std::move(loaded));
}

void LibraryLoader::load(LoadJob::Read read, ProgressSink& progress, Loaded loaded)
{
    m_loading = true;
    LoadJob::post(
        m_worker, *this, progress, std::move(read), m_state.uiText, m_stop,
        [this, loaded = std::move(loaded)](LoadedLibrary result) {
            m_state.library = std::move(result.library);
            m_loading = false;
            loaded(result.report, result.rows);
        },
        [this](std::shared_ptr<const SongSortRanks> ranks) { emit sortRanksMade(std::move(ranks)); });
}

void LibraryLoader::checkPresence(const QString& databaseFile, const QString& iPodRoot,
                                  std::function<void(bool)> answer)
{
    if (m_checking)
        return;
    m_checking = true;
    auto stop = m_stop;
    m_worker.post([this, stop, databaseFile, iPodRoot, answer = std::move(answer)] {
        // An iPod found without a database is there while its music folder is.
        const bool present =
            databaseFile.isEmpty() ? !IPodPath::musicFolder(iPodRoot).isEmpty() : IPodPath::fileExists(databaseFile);
        QMetaObject::invokeMethod(
            this,
            [this, stop, present, answer] {
                m_checking = false;
                if (!stop->load())
                    answer(present);
            },
            Qt::QueuedConnection);
    });
}
