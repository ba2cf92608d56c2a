#pragma once

#include "transfer/FileCopier.h"
#include "transfer/TransferSong.h"

class TransferContext;

// Copies one song's file from the iPod to its destination and settles how it
// ended: copied, failed (named, listed, logged), set aside for the second
// pass when its read failed in the first, kept with its unreadable parts
// zeroed in the second, or the run's end when the iPod is gone or Cancel was
// pressed.
class TransferSongCopy
{
public:
    enum class Pass { First, Again };
    enum class End { Copied, Skipped, Failed, Damaged, SetAside, Stop };

    explicit TransferSongCopy(TransferContext& context);

    End copy(const TransferSong& song, Pass pass);

private:
    CopyOutcome copyFile(const TransferSong& song, Pass pass);
    End readFailed(const TransferSong& song, Pass pass, const QString& reason);
    End keptDamaged(const TransferSong& song, const CopyOutcome& outcome);
    void fail(const TransferSong& song, const QString& reason);
    void placed(const TransferSong& song, const QString& destination);
    void disconnected();
    void logSteps(const TransferSong& song);

    TransferContext& m_context;
};
