#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

class QFile;

// The bytes of a database as the reader walks them: either bytes already in
// memory, or an open file read a window at a time, so that a large
// database never occupies its whole size in memory at once.
class DatabaseBytes
{
public:
    explicit DatabaseBytes(QByteArrayView bytes);
    DatabaseBytes(QFile& file, qint64 size);
    ~DatabaseBytes();
    DatabaseBytes(const DatabaseBytes&) = delete;
    DatabaseBytes& operator=(const DatabaseBytes&) = delete;

    // The bytes read at once from a file. Small enough that the window stays
    // in the processor's cache while the walk reads it and costs little fresh
    // memory; large enough that reading it is a rare call.
    static constexpr qint64 kWindowSize = 1024 * 1024;

    qint64 size() const { return m_size; }

    // The bytes from `pos` on, valid for `count` bytes and until the next
    // call; nullptr when they lie outside [0, size) or cannot be read.
    const uchar* at(qint64 pos, qint64 count)
    {
        if (pos >= m_windowStart && count >= 0 && pos + count <= m_windowEnd)
            return m_window + (pos - m_windowStart);
        return moveWindow(pos, count);
    }

    // True once the file could not be read.
    bool failed() const { return m_failed; }

private:
    const uchar* moveWindow(qint64 pos, qint64 count);
    void releaseWindow();

    QFile* m_file = nullptr;
    qint64 m_size = 0;
    const uchar* m_window = nullptr;
    qint64 m_windowStart = 0;
    qint64 m_windowEnd = 0;
    QByteArray m_readBuffer; // the current window of a file
    bool m_failed = false;
};
