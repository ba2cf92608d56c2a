#pragma once

#include "transfer/TransferProgress.h"

#include <QStringList>

#include <functional>
#include <utility>

// Keeps every text, byte count and retry limit the run shows, in order. `onStage` lets a
// test act when a stage text appears (Cancel at "Copying 2 of 3").
class RecordingTransferProgress : public TransferProgress
{
public:
    void showStage(const QString& text) override
    {
        stages.append(text);
        if (onStage)
            onStage(text);
    }
    void showCurrentFile(const QString& text) override { currentFiles.append(text); }
    void showBytes(const TransferBytes& shown) override { bytes.append(shown); }
    void showRetryLimit(qint64 ms) override { retryLimits.append(ms); }

    QStringList stages;
    QStringList currentFiles;
    QList<TransferBytes> bytes;
    QList<qint64> retryLimits;
    std::function<void(const QString&)> onStage;
};
