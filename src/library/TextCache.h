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
    // The cached text for these bytes, or `make()` stored under them. The
    // reference holds until the next call.
    template <typename Make> const QString& get(const uchar* bytes, qint64 length, Make make)
    {
        // Songs come album by album, so most texts are those of the song
        // before: that is checked before any hashing.
        if (m_lastBytes && length == m_lastBytes->size() && std::memcmp(bytes, m_lastBytes->constData(), length) == 0)
            return *m_lastText;
        const QByteArray probe = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), length);
        auto it = m_texts.constFind(probe);
        if (it == m_texts.constEnd()) {
            m_made = make();
            // A damaged or unusual file must not grow the cache without bound.
            if (m_texts.size() >= kMaxEntries)
                return m_made;
            it = m_texts.insert(QByteArray(reinterpret_cast<const char*>(bytes), length), m_made);
        }
        // Pointers into the table, not copies: no reference count changes
        // hands per song. They are taken anew after every insertion, which
        // may move the table's entries.
        m_lastBytes = &it.key();
        m_lastText = &it.value();
        return *m_lastText;
    }

private:
    static constexpr qsizetype kMaxEntries = 1 << 16;
    QHash<QByteArray, QString> m_texts;
    const QByteArray* m_lastBytes = nullptr;
    const QString* m_lastText = nullptr;
    QString m_made; // a text made when the table is full
};
