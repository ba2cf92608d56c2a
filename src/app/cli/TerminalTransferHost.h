#pragma once

#include "transfer/ExistingFilePrompt.h"
#include "transfer/StallWatch.h"
#include "transfer/TransferMessages.h"
#include "transfer/TransferProgress.h"
#include "transfer/TransferRateLine.h"

#include <QStringList>
#include <QTextStream>

#include <mutex>

class UiText;

// What the transfer window does, done on the terminal: a progress line on
// standard error (only when it is a terminal) with the song in hand, the
// bytes, the speed and the time left, the existing-file question
// with its four answers read from standard input, and failures as lines on
// standard error. The run calls it on the worker; the main thread's timer
// asks it to show how long the iPod has not answered.
class TerminalTransferHost : public TransferProgress, public ExistingFilePrompt, public TransferMessages
{
public:
    TerminalTransferHost(const UiText& uiText, QTextStream& input, QTextStream& err, bool showProgress,
                         StallWatch::Clock clock = StallWatch::steadyClock());

    void showStage(const QString& text) override;
    void showCurrentFile(const QString& text) override;
    void showBytes(const TransferBytes& bytes) override;
    void showRetryLimit(qint64 ms) override;

    ExistingFileAnswer askExisting(const ExistingFile& file) override;

    void showFailure(const QString& message) override;
    void showNotice(const QString& text) override;

    // With --verbose: "copying: ARTIST - TITLE" on its own line once a song's
    // first bytes are written, so that a log or a script sees each copy begin.
    void setListCopies(bool on) { m_listCopies = on; }

    // Ends the progress line so that later output starts on its own line.
    void endProgress();
    // Shows "Waiting for the iPod: 12 s on <song>" in place of the bytes
    // while no block has come for more than two seconds.
    void watchStall();

private:
    void drawProgress();
    void clearProgress();

    const UiText& m_uiText;
    QTextStream& m_input;
    QTextStream& m_err;
    bool m_showProgress;
    bool m_progressShown = false;
    bool m_listCopies = false;
    bool m_copyListed = false; // the song in hand's line was written
    qint64 m_copiedBefore = 0; // bytes copied before the song in hand
    qint64 m_copied = 0;
    QString m_stage;
    QString m_currentFile;
    QString m_details; // bytes, speed and time left
    TransferRateLine m_rateLine;
    StallWatch m_stall;
    std::mutex m_mutex; // the worker's calls and the main thread's watch
};
