#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Shares one QString among the songs whose text record holds the same bytes
// (artists, albums, genres repeat across thousands of songs), which saves
// both the decoding and the memory of a copy per song.
class TextCache
{
public:
    // The cached text for these bytes, or `make()` stored under them.
    template <typename Make> QString get(const uchar* bytes, qint64 length, Make make)
    {
        const QByteArray probe = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), length);
        const auto it = m_texts.constFind(probe);
        if (it != m_texts.constEnd())
            return it.value();
        QString text = make();
        // A damaged or unusual file must not grow the cache without bound.
        if (m_texts.size() < kMaxEntries)
            m_texts.insert(QByteArray(reinterpret_cast<const char*>(bytes), length), text);
        return text;
    }

private:
    static constexpr qsizetype kMaxEntries = 1 << 16;
    QHash<QByteArray, QString> m_texts;
};
