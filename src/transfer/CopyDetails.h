#pragma once

#include "library/SongRecord.h"
#include "transfer/SongDetailsOptions.h"
#include "transfer/TransferFailure.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class CoverSource;
class FileCopier;
class QFileDevice;

// What a run writes besides the songs' bytes: the database's details in the
// copies (when asked) and a cover.jpg in each album folder.
class CopyDetails
{
public:
    using LogFn = std::function<void(const QString& line)>;

    // `outputFolder` as the run prepared it; `covers` may be null (no art).
    CopyDetails(const SongDetailsOptions& options, std::shared_ptr<CoverSource> covers, const QString& outputFolder,
                LogFn log);

    // Gives `copier` the step that writes the song's details into the copy
    // before it gets its name; `destination` is "\" separated.
    void prepare(FileCopier& copier, const SongRecord& song, const QString& destination) const;

    // The song's file is at `destination`: its album folder's cover.jpg,
    // which replaces one already there only when `overwrites` says existing
    // files are overwritten (asked only then).
    QList<TransferFailure> placed(const QString& destination, const SongRecord& song,
                                  const std::function<bool()>& overwrites);

private:
    QString tagCopy(QFileDevice& file, const SongRecord& song, const QString& destination) const;
    QList<TransferFailure> writeCover(const QString& folder, const SongRecord& song,
                                      const std::function<bool()>& overwrites);

    SongDetailsOptions m_options;
    std::shared_ptr<CoverSource> m_covers;
    QString m_outputFolder;
    LogFn m_log;
    QSet<QString> m_coveredFolders; // folders settled in this run
};
