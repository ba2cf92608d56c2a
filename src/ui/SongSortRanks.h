#pragma once

#include "library/SongRow.h"
#include "library/StopFn.h"

#include <QCollator>
#include <QList>

#include <array>
#include <memory>

// Each song's place in the collation order of every text column, as a
// number: songs whose texts compare equal share it, so sorting rows by these
// numbers gives the order the texts themselves give. Building them takes a
// collation key per distinct text (100,000 titles), which the worker does
// once per load; the list then sorts by numbers alone.
class SongSortRanks
{
public:
    // The ranks of `rows`, one per row, by the column's texts.
    static QList<int> ofColumn(const QCollator& collator, const QList<SongRow>& rows, int column);
    // The user's collation, blind to case, with the numbers in a text
    // compared as numbers ("Track 2" before "Track 10").
    static QCollator collator();

    // The ranks of every text column of `rows`, made for the rows of load
    // `rowsId`: a row's song index is its position in `rows`. Null when
    // `stop` asked to stop between two columns (the window closed).
    static std::shared_ptr<const SongSortRanks> of(const QList<SongRow>& rows, quint64 rowsId, const StopFn& stop = {});

    static bool isTextColumn(int column);
    quint64 rowsId() const { return m_rowsId; }
    // The ranks of `rows` in `column`, taken by their song index; empty
    // when a row names no song of these ranks.
    QList<int> ranksOf(const QList<SongRow>& rows, int column) const;

private:
    quint64 m_rowsId = 0;
    std::array<QList<int>, 10> m_ranks; // by SongListModel column; text columns only
};
