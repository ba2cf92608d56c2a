#include "ui/worker/LoadJob.h"

#include "library/DatabaseLoad.h"
#include "library/DeviceDatabaseLoad.h"
#include "library/TagSongSource.h"
#include "transfer/DebugLog.h"
#include "ui/SongSortRanks.h"
#include "application/IPodWorker.h"
#include "application/QueuedProgress.h"

LoadJob::Read LoadJob::database(const QString& databaseFile)
{
    return [databaseFile](Library& library, const UiText& uiText, ProgressSink* progress, const StopFn& stop) {
        return DeviceDatabaseLoad::load(databaseFile, library, uiText, progress, stop);
    };
}

LoadJob::Read LoadJob::fromFiles(const QString& iPodRoot, const QString& logFolder)
{
    return [iPodRoot, logFolder](Library& library, const UiText& uiText, ProgressSink* progress, const StopFn& stop) {
        const QList<TagSongSource::LeftOutFile> leftOut =
            TagSongSource::load(iPodRoot, library, uiText, progress, stop);
        if (!logFolder.isEmpty()) {
            const DebugLog log(logFolder);
            for (const QString& line : TagSongSource::leftOutLines(leftOut, true) + TagSongSource::foundLines(library))
                log.write(line);
        }
        return DatabaseReport();
    };
}

namespace {

// Runs `step` on the receiver's thread, unless the window closed by then.
void deliver(QObject& receiver, const std::shared_ptr<std::atomic_bool>& stop, std::function<void()> step)
{
    QMetaObject::invokeMethod(
        &receiver,
        [stop, step = std::move(step)] {
            if (!stop->load())
                step();
        },
        Qt::QueuedConnection);
}

// Makes the rows' sort ranks on the worker; asked once the window has
// listed and painted the rows, so that the first paint does not share the
// machine with them.
void postSortRanks(IPodWorker& worker, QObject& receiver, const QList<SongRow>& rows, quint64 rowsId,
                   std::shared_ptr<std::atomic_bool> stop, LoadJob::Ranked ranked)
{
    worker.post([&receiver, rows, rowsId, stop = std::move(stop), ranked = std::move(ranked)] {
        std::shared_ptr<const SongSortRanks> ranks = SongSortRanks::of(rows, rowsId, [&stop] { return stop->load(); });
        if (ranks)
            deliver(receiver, stop, [ranks = std::move(ranks), ranked] { ranked(ranks); });
    });
}

} // namespace

void LoadJob::post(IPodWorker& worker, QObject& receiver, ProgressSink& windowProgress, Read read, const UiText& uiText,
                   std::shared_ptr<std::atomic_bool> stop, Done done, Ranked ranked)
{
    worker.post([&worker, &receiver, &windowProgress, read = std::move(read), texts = uiText, stop = std::move(stop),
                 done = std::move(done), ranked = std::move(ranked)]() mutable {
        auto loaded = std::make_shared<LoadedLibrary>();
        QueuedProgress progress(receiver, windowProgress);
        loaded->report = read(loaded->library, texts, &progress, [&stop] { return stop->load(); });
        if (!stop->load())
            loaded->rows = SongRows::of(loaded->library);
        deliver(receiver, stop, [&worker, &receiver, loaded, stop, done = std::move(done), ranked = std::move(ranked)] {
            // Shared, not copied: the window only reads the rows it is given.
            const QList<SongRow> rows = loaded->rows.rows;
            const quint64 rowsId = loaded->rows.id;
            done(std::move(*loaded));
            if (rows.isEmpty())
                return;
            // Queued behind the paint of the rows just listed.
            deliver(receiver, stop, [&worker, &receiver, rows, rowsId, stop, ranked] {
                postSortRanks(worker, receiver, rows, rowsId, stop, ranked);
            });
        });
    });
}
