#include "ui/worker/LoadJob.h"

#include "core/ByteSizeText.h"
#include "library/TagSongSource.h"
#include "library/mdliTunesDBLoad.h"
#include "transfer/DebugLog.h"
#include "ui/SongSortRanks.h"
#include "ui/worker/IPodWorker.h"
#include "ui/worker/QueuedProgress.h"

LoadJob::Read LoadJob::database(const QString& databaseFile)
{
    return [databaseFile](Library& library, const UiText& uiText, ProgressSink* progress, const StopFn& stop) {
        return mdliTunesDBLoad::LoadDatabase(databaseFile, library, uiText, progress, stop);
    };
}

LoadJob::Read LoadJob::fromFiles(const QString& iPodRoot, const QString& logFolder)
{
    return [iPodRoot, logFolder](Library& library, const UiText& uiText, ProgressSink* progress, const StopFn& stop) {
        const QList<TagSongSource::LeftOutFile> leftOut =
            TagSongSource::load(iPodRoot, library, uiText, progress, stop);
        if (!logFolder.isEmpty()) {
            const DebugLog log(logFolder);
            for (const QString& line : TagSongSource::leftOutLines(leftOut, true))
                log.write(line);
        }
        return DatabaseReport();
    };
}

void LoadJob::post(IPodWorker& worker, QObject& receiver, ProgressSink& windowProgress, Read read, const UiText& uiText,
                   std::shared_ptr<std::atomic_bool> stop, Done done, Ranked ranked)
{
    const QChar decimalSign = NumberSigns::ofUserLocale().decimal;
    worker.post([&receiver, &windowProgress, read = std::move(read), texts = uiText, decimalSign,
                 stop = std::move(stop), done = std::move(done), ranked = std::move(ranked)]() mutable {
        auto loaded = std::make_shared<LoadedLibrary>();
        QueuedProgress progress(receiver, windowProgress);
        loaded->report = read(loaded->library, texts, &progress, [&stop] { return stop->load(); });
        if (!stop->load())
            loaded->rows = SongRows::of(loaded->library, decimalSign);
        // Shared, not copied: the window only reads the rows it is given.
        const QList<SongRow> rows = loaded->rows.rows;
        const quint64 rowsId = loaded->rows.id;
        const auto deliver = [&receiver, &stop](std::function<void()> step) {
            QMetaObject::invokeMethod(
                &receiver,
                [stop, step = std::move(step)] {
                    if (!stop->load())
                        step();
                },
                Qt::QueuedConnection);
        };
        deliver([loaded, done = std::move(done)] { done(std::move(*loaded)); });
        if (stop->load() || rows.isEmpty())
            return;
        std::shared_ptr<const SongSortRanks> ranks = SongSortRanks::of(rows, rowsId, [&stop] { return stop->load(); });
        if (ranks)
            deliver([ranks = std::move(ranks), ranked = std::move(ranked)] { ranked(ranks); });
    });
}
