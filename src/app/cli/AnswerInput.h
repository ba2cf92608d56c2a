#pragma once

#include <QIODevice>

// Standard input for the answers to the existing-file question. A stop
// request (Ctrl+C, SIGTERM, the console closing) that comes while the
// question waits ends the read: the answer then reads as missing, so the
// file is left as it is and the run stops before the next song. (Reading
// through stdin's FILE retries an interrupted read and keeps waiting.)
class AnswerInput : public QIODevice
{
public:
    AnswerInput();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;
};
