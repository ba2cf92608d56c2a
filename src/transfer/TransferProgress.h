#pragma once

#include <QString>
#include <QtGlobal>

// The bytes of the ticked songs: written by the copy so far, passed over
// without a copy (skipped, failed, refused), and in all.
struct TransferBytes
{
    qint64 copied = 0;
    qint64 passed = 0;
    qint64 total = 0;

    qint64 done() const { return copied + passed; }
};

// Where the run shows how far it is: the stage line, the song in hand and
// the bytes (a window's bar counts them too). Showing the bytes and the
// retry limit is optional.
class TransferProgress
{
public:
    virtual ~TransferProgress() = default;
    virtual void showStage(const QString& text) = 0;
    virtual void showCurrentFile(const QString& text) = 0;
    virtual void showBytes(const TransferBytes&) {}
    // The second pass: the longest the song in hand's retries may still take.
    virtual void showRetryLimit(qint64 /*ms*/) {}
};
