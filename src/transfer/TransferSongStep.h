#pragma once

#include "library/SongRow.h"
#include "transfer/ExistingFilePrompt.h"
#include "transfer/TransferSong.h"

class TransferContext;

// The first pass's step for one ticked row: its destination and folder, the
// progress line, what to do with a file already there, and the copy.
class TransferSongStep
{
public:
    explicit TransferSongStep(TransferContext& context);

    // False when the run ends here (Cancel, a pulled iPod).
    bool handle(const SongRow& row, int n);

    // "Artist - Title [source]": how a failure names the row's song.
    static QString labelOf(const SongRow& row, const QString& iPodDrive);
    // The title as the playlist shows it: cleaned as a name is.
    static QString currentTitleOf(const SongRow& row);

private:
    TransferSong songOf(const SongRow& row) const;
    bool prepareFolder(const TransferSong& song);
    void removeLeftovers(const QString& folder);
    static ExistingFile existingFileOf(const TransferSong& song);
    void settleExisting(TransferSong song);
    void copy(TransferSong song, const TransferCopyStep& step);
    void keep(const TransferSong& song);

    TransferContext& m_context;
};
