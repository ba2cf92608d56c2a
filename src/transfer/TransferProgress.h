#pragma once

#include <QString>
#include <QtGlobal>

// Where the run shows how far it is: the stage line, the song in hand and
// the bar.
class TransferProgress
{
public:
    virtual ~TransferProgress() = default;
    virtual void showStage(const QString& text) = 0;
    virtual void showCurrentFile(const QString& text) = 0;
    virtual void showBar(qint64 value, qint64 maximum) = 0;
};
