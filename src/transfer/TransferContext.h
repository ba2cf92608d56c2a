#pragma once

#include "transfer/ConflictPolicy.h"
#include "transfer/CopyDetails.h"
#include "transfer/DebugLog.h"
#include "transfer/DestinationNames.h"
#include "transfer/LibraryCsv.h"
#include "transfer/PlaylistExport.h"
#include "transfer/QtSourceFiles.h"
#include "transfer/RetryBudget.h"
#include "transfer/TransferFailure.h"
#include "transfer/TransferProgress.h"
#include "transfer/TransferRun.h"
#include "transfer/TransferSong.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class UiText;

// What the steps of one run share: the request and the hooks, the log, the
// counts, and which songs are where. The run owns it; its song step, song
// copy and second pass work on it.
class TransferContext
{
public:
    TransferContext(TransferRequest request, const UiText& uiText, DebugLog log, TransferHooks hooks);

    TransferRequest request;
    const UiText& uiText;
    TransferHooks hooks;
    PlaylistExport playlist;
    LibraryCsv libraryCsv;
    ConflictPolicy policy = ConflictPolicy::Ask;
    QString outputFolder;
    std::optional<DestinationNames> names;
    std::optional<CopyDetails> details; // what the copies carry besides their bytes
    QSet<qsizetype> placed;             // songs at their destination after this run's own step
    QSet<qsizetype> failed;             // songs whose step failed
    QList<TransferSong> setAside;       // read failures of the first pass, for the second
    QSet<QString> cleanedFolders;       // folders whose leftovers of killed runs are gone
    TransferResult result;
    TransferBytes bytes;
    RetryBudget retryBudget; // of the second pass

    SourceFiles& sources() { return hooks.sources ? *hooks.sources : m_files; }
    bool cancelRequested() const { return hooks.cancelRequested && hooks.cancelRequested(); }
    bool unattended() const { return hooks.unattendedOptions && hooks.unattendedOptions().unattended; }
    bool running() const { return result.end == TransferResult::End::Done; }

    void log(const QString& text);
    // Every failure is collected for the end; only an attended run stops on it.
    void report(const TransferFailure& failure);
    void reportAll(const QList<TransferFailure>& failures);
    // Files of the run that are not songs (playlists, library.csv) failed to be written.
    void reportNotWritten(const QList<TransferFailure>& failures);
    // True when existing files are replaced: by the unattended choice or Yes to All.
    bool overwrites() const;
    // A song's step failed: counted, named and kept out of the playlists.
    void songFailed(const TransferFailure& failure, qsizetype index);
    // A song was kept as a damaged copy: counted as such (not as failed),
    // and named.
    void songKeptDamaged(const TransferFailure& failure, qsizetype index);
    // The song's file is at `destination`: its cover goes beside it, and the
    // lists written at the end (PlacedSongs) take it as this run's.
    void songPlaced(const TransferSong& song, const QString& destination);
    // The bytes shown: those of the songs done, and `inHand` of the song being copied.
    void showBytes(qint64 inHand = 0);

private:
    DebugLog m_log;
    bool m_logFailed = false; // the log counts once among the files not written
    QtSourceFiles m_files;
};
