#pragma once

#include "library/SongRecord.h"
#include "library/SongRow.h"
#include "library/YieldFn.h"
#include "library/clsPlayList.h"
#include "transfer/ConflictPolicy.h"
#include "transfer/CopyDetails.h"
#include "transfer/DebugLog.h"
#include "transfer/DestinationNames.h"
#include "transfer/FileCopier.h"
#include "transfer/PlaylistExport.h"
#include "transfer/TransferFailure.h"
#include "transfer/TransferProgress.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ExistingFilePrompt;
class SourceFiles;
struct TransferCopyStep;
class TransferMessages;
class TransferProgress;
class UiText;

// What a run is given: the song list's rows as they stand when it starts,
// the song table their songIndex points into (every song's name is settled
// over the whole table) and the options page's values.
struct TransferRequest
{
    QList<SongRow> rows;
    QList<SongRecord> songTable;
    QString outputFolderText; // txtBrowsePath
    QString pattern;          // txtOutPutFormat; lowered by the run
    bool exportPlaylist = false;
    QString playlistBoxText; // cmbPlaylists
    bool exportAllPlaylists = false;
    QList<clsPlayList> playlistTable; // written whole when exportAllPlaylists
    QString IPodDrive;
    SongDetailsOptions details;
    std::shared_ptr<CoverSource> covers; // null: no art
};

// What the windows (or the terminal) do for the run. Every member may be
// left empty: no progress shown, an unanswered prompt leaves the file, a
// failure nobody shows is still counted. A cancel request is seen before each
// song and between the chunks of a copy.
struct TransferHooks
{
    TransferProgress* progress = nullptr;
    ExistingFilePrompt* prompt = nullptr;
    TransferMessages* messages = nullptr;
    std::function<UnattendedOptions()> unattendedOptions;
    YieldFn yield;
    std::function<bool()> cancelRequested;
    // Skip pressed while a read of the iPod did not answer: asked after every
    // block read returns; true once per press (the host clears it when asked).
    // The song in hand then fails as skipped and the run goes on.
    std::function<bool()> skipRequested;
    // Where the songs are read from; null reads the files themselves.
    SourceFiles* sources = nullptr;
};

struct TransferResult
{
    // Disconnected: a copy failed and the iPod was gone.
    enum class End { Done, Cancelled, NoOutputFolder, Disconnected };

    End end = End::Done;
    int total = 0; // ticked rows
    int copied = 0;
    int skipped = 0;               // existing files left, rows without an extension
    int failed = 0;                // songs whose copy failed or was refused
    int filesNotWritten = 0;       // playlists (and the log) whose writing failed; the old file stays
    QStringList collectedFailures; // unattended failures, shown at the end
};

// One transfer: walks the ticked rows in order, takes each song's destination
// from DestinationNames, copies, settles existing files, writes the log, and
// at the end (also after a stop) the playlist of the songs at their places
// and, when asked, every playlist of the database.
class TransferRun
{
public:
    TransferRun(TransferRequest request, const UiText& uiText, DebugLog log, TransferHooks hooks);

    TransferResult run();

    QString OutputFolder() const { return m_outputFolder; }

private:
    struct Song
    {
        QString sourceText;  // IPodDrive and the Source Path, as logged
        QString sourceFile;  // on the file system; empty when refused
        QString destination; // "\" separated
        QString FolderForLog;
        QString CurrentTitle;
        QString label; // "Artist - Title [source]", naming the song in a failure
        qsizetype index = -1;
    };
    void startPlaylist();
    void walkRows();
    bool handleRow(const SongRow& row, int n);
    void settleExisting(const Song& song);
    void copySong(const Song& song, const TransferCopyStep& step);
    void placed(const Song& song);
    void copyFailed(const TransferFailure& failure);
    bool iPodFilesReachable() const;
    void writeAllPlaylists();
    void finish(const QString& startTime);

    FileCopier copier() const;
    void log(const QString& text);
    void logSteps(const Song& song, const TransferCopyStep& step);
    void report(const TransferFailure& failure);
    void reportAll(const QList<TransferFailure>& failures);
    void reportNotWritten(const QList<TransferFailure>& failures);
    void yield();
    bool unattended() const;
    bool overwrites() const;

    TransferRequest m_request;
    const UiText& m_uiText;
    DebugLog m_log;
    TransferHooks m_hooks;
    PlaylistExport m_playlist;
    ConflictPolicy m_policy = ConflictPolicy::Ask;
    QString m_outputFolder;
    std::optional<DestinationNames> m_names;
    std::optional<CopyDetails> m_details;
    QSet<qsizetype> m_placed; // songs at their destination after this run's own step
    QSet<qsizetype> m_failed; // songs whose step failed
    TransferResult m_result;
    TransferBytes m_bytes;
    qint64 m_songBytes = 0; // the song in hand
    bool m_logFailed = false;
};
