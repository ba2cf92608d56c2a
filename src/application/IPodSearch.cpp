#include "application/IPodSearch.h"

#include "device/QtDriveList.h"
#include "application/IPodWorker.h"

#include <QDir>

namespace {

// A chosen folder in the form the drive list gives its roots.
QString rootOf(const QString& folder)
{
    return QtDriveList::driveRoot(QDir(folder).absolutePath());
}

} // namespace

IPodSearch::IPodSearch(IPodWorker& worker, const DriveList& driveList, NoIPodPrompt& prompt, QObject* parent)
    : QObject(parent)
    , m_worker(worker)
    , m_prompt(prompt)
{
    auto stop = m_stop;
    IPodFinder::Options options;
    // Said on the window's thread; the search has gone on without it.
    options.noAnswer = [this, stop](const QString& root) {
        QMetaObject::invokeMethod(
            this,
            [this, stop, root] {
                if (!stop->load())
                    emit volumeNotAnswering(root);
            },
            Qt::QueuedConnection);
    };
    m_finder = std::make_shared<IPodFinder>(driveList, [stop] { return stop->load(); }, std::move(options));
    m_worker.post([finder = m_finder] { finder->readDrives(); });
}

template <class T> void IPodSearch::onWorker(std::function<T()> step, std::function<void(T)> then)
{
    m_worker.post([this, stop = m_stop, step = std::move(step), then = std::move(then)] {
        T result = step();
        QMetaObject::invokeMethod(
            this,
            [stop, result = std::move(result), then] {
                if (!stop->load())
                    then(result);
            },
            Qt::QueuedConnection);
    });
}

void IPodSearch::find(Found found, WhenFound whenFound)
{
    m_found = std::move(found);
    m_whenFound = std::move(whenFound);
    searchOnWorker(false, QString());
}

void IPodSearch::searchOnWorker(bool readDrives, const QString& folder)
{
    const QString root = folder.isEmpty() ? QString() : rootOf(folder);
    using Result = std::pair<std::optional<FoundIPod>, QString>;
    onWorker<Result>(
        [finder = m_finder, readDrives, root, whenFound = m_whenFound]() -> Result {
            if (readDrives)
                finder->readDrives();
            if (!root.isEmpty()) {
                if (!finder->probe(root))
                    return {std::nullopt, root};
                finder->preferRoot(root);
            }
            std::optional<FoundIPod> found = finder->search();
            if (found && whenFound)
                whenFound(*found);
            return {std::move(found), QString()};
        },
        [this](const Result& result) { searched(result.first, result.second); });
}

void IPodSearch::searched(const std::optional<FoundIPod>& found, const QString& refusedFolder)
{
    if (found) {
        m_whenFound = {};
        std::exchange(m_found, {})(found);
        return;
    }
    if (!refusedFolder.isEmpty())
        emit folderWithoutIPod(refusedFolder);
    if (!m_stop->load())
        ask();
}

void IPodSearch::ask()
{
    // An empty drive list asks as well, so the search never ends without an
    // iPod or a Quit.
    m_prompt.askForIPod([this, stop = m_stop](NoIPodPrompt::Answer answer, const QString& folder) {
        if (stop->load() || !m_found)
            return;
        if (answer == NoIPodPrompt::Answer::Quit) {
            m_whenFound = {};
            std::exchange(m_found, {})(std::nullopt);
        } else {
            searchOnWorker(true, folder);
        }
    });
}

void IPodSearch::openFolder(const QString& folder, Found found)
{
    const QString root = rootOf(folder);
    onWorker<std::optional<FoundIPod>>(
        [finder = m_finder, root] {
            std::optional<FoundIPod> there = finder->probe(root);
            if (there)
                finder->preferRoot(root);
            return there;
        },
        std::move(found));
}

void IPodSearch::look(std::function<void(bool)> answer)
{
    onWorker<bool>([finder = m_finder] { return finder->iPodAttached(); }, std::move(answer));
}
