#pragma once

#include "transfer/SourceFile.h"

#include <QFile>
#include <QFileInfo>

#include <condition_variable>
#include <memory>
#include <mutex>

// The iPod's files read as they are, except one read that the test holds:
// the n-th read of the file whose name is given waits, like a stalling
// disk, until the test releases it. The test sees when that read has begun.
class GatedSourceFiles : public SourceFiles
{
public:
    void holdAt(const QString& fileName, int readNumber)
    {
        m_gate->fileName = fileName;
        m_gate->readNumber = readNumber;
    }
    bool reached() const
    {
        std::lock_guard lock(m_gate->mutex);
        return m_gate->reached;
    }
    void release()
    {
        std::lock_guard lock(m_gate->mutex);
        m_gate->released = true;
        m_gate->opened.notify_all();
    }

    std::unique_ptr<SourceFile> open(const QString& path, QString* error) override
    {
        auto file = std::make_unique<File>(path, m_gate);
        if (!file->input.open(QIODevice::ReadOnly)) {
            *error = file->input.errorString();
            return nullptr;
        }
        return file;
    }

private:
    struct Gate
    {
        QString fileName;
        int readNumber = 0;
        std::mutex mutex;
        std::condition_variable opened;
        bool reached = false;
        bool released = false;
    };

    struct File : SourceFile
    {
        File(const QString& path, std::shared_ptr<Gate> gate) : input(path), gate(std::move(gate)) {}

        qint64 readAt(qint64 offset, char* data, qint64 maxSize) override
        {
            ++reads;
            if (reads == gate->readNumber && QFileInfo(input.fileName()).fileName() == gate->fileName) {
                std::unique_lock lock(gate->mutex);
                gate->reached = true;
                gate->opened.wait(lock, [this] { return gate->released; });
            }
            return input.seek(offset) ? input.read(data, maxSize) : -1;
        }
        qint64 size() const override { return input.size(); }
        QDateTime modified() const override { return input.fileTime(QFileDevice::FileModificationTime); }
        QString errorString() const override { return input.errorString(); }

        QFile input;
        std::shared_ptr<Gate> gate;
        int reads = 0;
    };

    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
};
