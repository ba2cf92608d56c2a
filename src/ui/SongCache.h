#pragma once

#include "library/SongIndex.h"
#include "library/SongRow.h"
#include "library/SongRows.h"

#include <QList>
#include <QStringList>

struct SongRecord;

// The rows of every song, built once per load, and what the list finds
// them by. Their search texts are made by the first search, since most
// loads end without one.
class SongCache
{
public:
    explicit SongCache(SongRows rows);

    const QList<SongRow>& rows() const { return m_rows; }
    const SongIndex& index() const { return m_index; }
    quint64 rowsId() const { return m_rowsId; }
    // The rows whose title, artist, album or genre hold `text`, without
    // regard to case or accents; `songs` is the table the rows were made of.
    QList<qsizetype> matching(const QString& text, const QList<SongRecord>& songs);

private:
    QList<SongRow> m_rows;
    SongIndex m_index;
    quint64 m_rowsId = 0;
    QStringList m_searchTexts;
};
