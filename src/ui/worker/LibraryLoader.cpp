#include "ui/worker/LibraryLoader.h"

#include "core/IPodPath.h"
#include "library/TagSongSource.h"
#include "settings/AppState.h"
#include "application/IPodWorker.h"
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
    if (m_ahead && m_ahead->databaseFile == databaseFile) {
        m_loading = true;
        if (!m_ahead->result) {
            m_ahead->loaded = std::move(loaded);
            return;
        }
        LoadedLibrary result = std::move(*std::exchange(m_ahead, std::nullopt)->result);
        take(result, loaded);
        return;
    }
    load(LoadJob::database(databaseFile), m_bar, std::move(loaded));
}

std::function<void(const QString&)> LibraryLoader::readAhead()
{
    return [this, texts = m_state.uiText, stop = m_stop](const QString& databaseFile) {
        if (databaseFile.isEmpty() || stop->load())
            return;
        // Said to the window before the search's answer, which is sent
        // after this step: the window knows of the read when it takes the iPod.
        QMetaObject::invokeMethod(
            this,
            [this, stop, databaseFile] {
                if (stop->load())
                    return;
                m_loading = true;
                m_ahead = Ahead{databaseFile, std::nullopt, {}};
            },
            Qt::QueuedConnection);
        LoadJob::post(
            m_worker, *this, m_bar, LoadJob::database(databaseFile), texts, stop,
            [this, databaseFile](LoadedLibrary result) { aheadDone(databaseFile, std::move(result)); }, sayRanks());
    };
}

void LibraryLoader::aheadDone(const QString& databaseFile, LoadedLibrary result)
{
    // A load asked for since then has put this one aside.
    if (!m_ahead || m_ahead->databaseFile != databaseFile)
        return;
    if (m_ahead->loaded) {
        const Loaded loaded = std::exchange(m_ahead, std::nullopt)->loaded;
        take(result, loaded);
        return;
    }
    m_loading = false;
    m_ahead->result = std::move(result);
}

void LibraryLoader::take(LoadedLibrary& result, const Loaded& loaded)
{
    m_state.library = std::move(result.library);
    m_loading = false;
    loaded(result.report, result.rows);
}

LoadJob::Ranked LibraryLoader::sayRanks()
{
    return [this](std::shared_ptr<const SongSortRanks> ranks) { emit sortRanksMade(std::move(ranks)); };
}

void LibraryLoader::loadFromFiles(const QString& iPodRoot, const QString& logFolder, Loaded loaded)
{
    load(LoadJob::fromFiles(iPodRoot, logFolder), m_fileProgress, std::move(loaded));
}

void LibraryLoader::load(LoadJob::Read read, ProgressSink& progress, Loaded loaded)
{
    // A load asked for puts aside a read begun ahead: its tables would be
    // older than this one's.
    m_ahead.reset();
    m_loading = true;
    LoadJob::post(
        m_worker, *this, progress, std::move(read), m_state.uiText, m_stop,
        [this, loaded = std::move(loaded)](LoadedLibrary result) { take(result, loaded); }, sayRanks());
}

void LibraryLoader::checkPresence(const QString& databaseFile, const QString& iPodRoot,
                                  std::function<void(bool)> answer)
{
    if (m_checking)
        return;
    m_checking = true;
    lookOnWorker(
        [databaseFile, iPodRoot] {
            // An iPod found without a database is there while its music folder is.
            return databaseFile.isEmpty() ? !IPodPath::musicFolder(iPodRoot).isEmpty()
                                          : IPodPath::fileExists(databaseFile);
        },
        std::move(answer), [this] { m_checking = false; });
}

void LibraryLoader::lookForMusicFolder(const QString& iPodRoot, std::function<void(bool)> answer)
{
    lookOnWorker([iPodRoot] { return TagSongSource::hasMusicFolder(iPodRoot); }, std::move(answer));
}

void LibraryLoader::lookOnWorker(std::function<bool()> look, std::function<void(bool)> answer,
                                 std::function<void()> then)
{
    auto stop = m_stop;
    m_worker.post([this, stop, look = std::move(look), answer = std::move(answer), then = std::move(then)] {
        const bool found = look();
        QMetaObject::invokeMethod(
            this,
            [stop, found, answer, then] {
                if (then)
                    then();
                if (!stop->load())
                    answer(found);
            },
            Qt::QueuedConnection);
    });
}
