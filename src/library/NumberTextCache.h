#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Shares the text of a song's number (track, year, bit rate) among the songs
// that have it. The numbers devices write are small, so the texts are kept
// in a table indexed by the number itself: a look-up per song costs no
// hashing. A number outside the table, which only a damaged file holds, is
// made anew, so the table never grows past its bound.
class NumberTextCache
{
public:
    explicit NumberTextCache(QString (*make)(qint64)) : m_make(make) {}

    // The reference holds until the next call.
    const QString& get(qint32 number)
    {
        if (number < 0 || number >= kMaxNumber) {
            m_made = m_make(number);
            return m_made;
        }
        if (number >= m_texts.size())
            m_texts.resize(number + 1);
        QString& text = m_texts[number];
        // A null text is one not made yet, or one that is null when made
        // (no year), which costs nothing to make again.
        if (text.isNull())
            text = m_make(number);
        return text;
    }

private:
    static constexpr qint32 kMaxNumber = 4096;
    QString (*m_make)(qint64);
    QList<QString> m_texts;
    QString m_made; // the text of a number outside the table
};
