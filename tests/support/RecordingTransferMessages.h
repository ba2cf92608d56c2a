#pragma once

#include "transfer/TransferMessages.h"

#include <QStringList>

// Keeps the run's message boxes instead of showing them.
class RecordingTransferMessages : public TransferMessages
{
public:
    void showFailure(const QString& message) override { failures.append(message); }
    void showNotice(const QString& text) override { notices.append(text); }

    QStringList failures;
    QStringList notices;
};
