#pragma once

#include "transfer/TransferProgress.h"

#include <QStringList>

#include <functional>
#include <utility>

// Keeps every text, bar value and byte count the run shows, in order. `onStage` lets a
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
    void showBar(qint64 value, qint64 maximum) override { bars.append({value, maximum}); }
    void showBytes(const TransferBytes& shown) override { bytes.append(shown); }

    QStringList stages;
    QStringList currentFiles;
    QList<std::pair<qint64, qint64>> bars;
    QList<TransferBytes> bytes;
    std::function<void(const QString&)> onStage;
};
