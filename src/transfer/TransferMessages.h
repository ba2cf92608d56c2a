#pragma once

#include <QString>

// Message boxes of the run: a failure (which the run then goes past) and the
// notice that stops a run without an output folder.
class TransferMessages
{
public:
    virtual ~TransferMessages() = default;
    virtual void showFailure(const QString& message) = 0;
    virtual void showNotice(const QString& text) = 0;
};
