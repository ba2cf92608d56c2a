#pragma once

#include "library/DevicePlaylist.h"
#include "library/SongRecord.h"
#include "library/SongRow.h"
#include "transfer/ConflictPolicy.h"
#include "transfer/CopyDetails.h"
#include "transfer/DebugLog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ExistingFilePrompt;
class SourceFiles;
class TransferContext;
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
    QList<DevicePlaylist> playlistTable; // written whole when exportAllPlaylists
    QString IPodDrive;
    SongDetailsOptions details;
    std::shared_ptr<CoverSource> covers; // null: no art
    // A song whose blocks stay unreadable after the second pass is kept as
    // "<name> (damaged).<ext>", its unreadable blocks zeroed.
    bool keepDamaged = true;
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
    std::function<bool()> cancelRequested;
    // Skip pressed while a read of the iPod did not answer: asked after every
    // block read returns; true once per press (the host clears it when asked).
    // The song in hand then fails as skipped and the run goes on.
    std::function<bool()> skipRequested;
    // Where the songs are read from; null reads the files themselves.
    SourceFiles* sources = nullptr;
    // Milliseconds, never going back, for the bound on the retries of a
    // failing disk (RetryBudget); null: the system's steady clock.
    std::function<qint64()> clock;
};

struct TransferResult
{
    // Disconnected: a read failed and the iPod's folder was gone.
    enum class End { Done, Cancelled, NoOutputFolder, Disconnected };

    End end = End::Done;
    int total = 0; // ticked rows
    int copied = 0;
    int skipped = 0;               // existing files left, rows without an extension
    int failed = 0;                // songs whose copy failed or was refused
    int damaged = 0;               // songs kept as "(damaged)" copies, their unreadable parts zeroed
    int filesNotWritten = 0;       // playlists (and the log) whose writing failed; the old file stays
    QStringList collectedFailures; // every failure, for the list at the end
    bool notOnDisk = false;        // the flush of the output's volume at the end failed
};

// One transfer: walks the ticked rows in order (TransferSongStep), each
// song with the destination DestinationNames gives it, then tries the songs
// whose read failed again (TransferRetryPass), and at the end (also after a
// stop) writes the playlist and library.csv of the list's songs in the output
// folder and, when asked, every playlist of the database.
class TransferRun
{
public:
    TransferRun(TransferRequest request, const UiText& uiText, DebugLog log, TransferHooks hooks);
    ~TransferRun();

    TransferResult run();

    QString OutputFolder() const;

private:
    void startPlaylist();
    void walkRows();
    void handleRow(const SongRow& row, int n);
    void writeLists();
    void flushToDisk();
    void finish(const QString& startTime);

    std::unique_ptr<TransferContext> m_context;
};
