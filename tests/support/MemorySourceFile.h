#pragma once

#include "transfer/ByteRange.h"
#include "transfer/SourceFile.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstring>

// A song file held in memory whose reads fail where the test says: a read
// touching a bad range fails `badTries` times per range (-1: always), and no
// read gives more than `maxRead` bytes. `claimedSize` may say more than there is.
class MemorySourceFile : public SourceFile
{
public:
    explicit MemorySourceFile(QByteArray content, QList<ByteRange> bad = {}, int badTries = -1)
        : m_content(std::move(content))
        , m_bad(std::move(bad))
        , m_failures(m_bad.size(), 0)
        , m_badTries(badTries)
    {
        claimedSize = m_content.size();
    }

    qint64 readAt(qint64 offset, char* data, qint64 maxSize) override
    {
        ++reads;
        for (qsizetype i = 0; i < m_bad.size(); ++i)
            if (offset < m_bad[i].end() && m_bad[i].offset < offset + maxSize
                && (m_badTries < 0 || m_failures[i]++ < m_badTries))
                return -1;
        const qint64 got = std::clamp<qint64>(m_content.size() - offset, 0, std::min(maxSize, maxRead));
        std::memcpy(data, m_content.constData() + offset, size_t(got));
        return got;
    }
    qint64 size() const override { return claimedSize; }
    QDateTime modified() const override { return {}; }
    QString errorString() const override { return QStringLiteral("Input/output error"); }

    qint64 claimedSize = 0;
    qint64 maxRead = qint64(1) << 30;
    int reads = 0;

private:
    QByteArray m_content;
    QList<ByteRange> m_bad;
    QList<int> m_failures;
    int m_badTries;
};
