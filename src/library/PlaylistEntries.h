#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// An ordered list of texts; a playlist keeps its entries (track ids as
// decimal text) in one. Entries added as numbers are kept as numbers and
// turned into their text when asked for, which spares a text per entry in
// the large playlists of a device's database.
class PlaylistEntries
{
public:
    void AddItem(const QString& item)
    {
        keepTexts();
        m_texts.append(item);
    }
    void AddNumber(qint32 number)
    {
        if (m_texts.isEmpty())
            m_numbers.append(number);
        else
            m_texts.append(QString::number(number));
    }
    qsizetype ListCount() const { return m_numbers.size() + m_texts.size(); }
    QString List(qsizetype index) const
    {
        return m_texts.isEmpty() ? QString::number(m_numbers.at(index)) : m_texts.at(index);
    }
    // The entry as the number it was added as, without making its text;
    // nothing while the entries are held as texts.
    std::optional<qint32> Number(qsizetype index) const
    {
        return m_texts.isEmpty() ? std::optional<qint32>(m_numbers.at(index)) : std::nullopt;
    }
    void reserve(qsizetype size) { m_numbers.reserve(size); }

private:
    // Once a text is added, every entry is held as text, in order.
    void keepTexts()
    {
        if (m_numbers.isEmpty())
            return;
        m_texts.reserve(m_numbers.size() + 1);
        for (const qint32 number : std::as_const(m_numbers))
            m_texts.append(QString::number(number));
        m_numbers = {};
    }

    QList<qint32> m_numbers; // while no text has been added
    QStringList m_texts;
};
