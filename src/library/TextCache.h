#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstring>

// Shares one QString among the songs whose text record holds the same bytes
// (artists, albums, genres repeat across thousands of songs), which saves
// both the decoding and the memory of a copy per song.
class TextCache
{
public:
    // The cached text for these bytes, or `make()` stored under them.
    template <typename Make> QString get(const uchar* bytes, qint64 length, Make make)
    {
        // Songs come album by album, so most texts are those of the song
        // before: that is checked before any hashing.
        if (m_hasLast && length == m_lastBytes.size() && std::memcmp(bytes, m_lastBytes.constData(), length) == 0)
            return m_lastText;
        const QByteArray probe = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), length);
        auto it = m_texts.constFind(probe);
        if (it == m_texts.constEnd()) {
            const QString text = make();
            // A damaged or unusual file must not grow the cache without bound.
            if (m_texts.size() >= kMaxEntries)
                return text;
            it = m_texts.insert(QByteArray(reinterpret_cast<const char*>(bytes), length), text);
        }
        m_lastBytes = it.key();
        m_lastText = it.value();
        m_hasLast = true;
        return m_lastText;
    }

private:
    static constexpr qsizetype kMaxEntries = 1 << 16;
    QHash<QByteArray, QString> m_texts;
    QByteArray m_lastBytes;
    QString m_lastText;
    bool m_hasLast = false;
};
