#pragma once

#include "transfer/ByteRange.h"
#include "transfer/SourceFile.h"

#include <QHash>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>

// How one scripted song file misbehaves. Reads are counted from 1 per file.
struct SourceScript
{
    bool failOpen = false;
    bool throwOpen = false;     // opening throws, as a fault deep in one song's work would
    int failRead = 0;           // this read fails once
    QList<ByteRange> badRanges; // a read touching one of these fails...
    int badTries = -1;          // ...this many times per range, then reads (-1: always)
    int blockRead = 0;          // this read waits until release()
    int vanishRead = 0;         // this read takes the iPod away (the vanish function) and fails
};

// The song files of a test iPod read from the disk, with failures, stalls
// and a pulled iPod scripted by file name (compared without regard to case).
// Safe to use from the run's thread while the test's thread waits and
// releases.
class ScriptedSourceFiles : public SourceFiles
{
public:
    explicit ScriptedSourceFiles(std::function<void()> vanish = {});

    void script(const QString& fileName, SourceScript script);

    std::unique_ptr<SourceFile> open(const QString& path, QString* error) override;

    // Blocks the caller until a read waits in blockRead; then release() lets it go on.
    void waitUntilBlocked();
    void release();

    int reads(const QString& fileName) const;

private:
    class File;
    friend class File;
    // False when the read is to fail; waits in a blockRead.
    bool readAllowed(const QString& key, qint64 offset, qint64 size);

    std::function<void()> m_vanish;
    QHash<QString, SourceScript> m_scripts;
    QHash<QString, int> m_reads;
    QHash<QString, QList<int>> m_badFailures; // per file, per bad range
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_blocked = false;
    bool m_released = false;
};
