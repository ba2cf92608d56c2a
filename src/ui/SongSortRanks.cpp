#include "ui/SongSortRanks.h"

#include "ui/SongListModel.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <vector>

static_assert(SongListModel::ColumnCount == 10, "one rank table per column");

QCollator SongSortRanks::collator()
{
    // The C locale would compare code points, so it falls back to the
    // English collation.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

// A text that repeats (an artist, an album, a genre) is one text shared by
// its rows, so it gets its sort key once, found by its characters' address
// and length without hashing them. Equal texts held apart get one key each
// and the same number.
QList<int> SongSortRanks::ofColumn(const QCollator& collator, const QList<SongRow>& rows, int column)
{
    QHash<std::pair<const QChar*, qsizetype>, int> idOf;
    QStringList distinct;
    QList<int> rowIds;
    rowIds.reserve(rows.size());
    for (const SongRow& row : rows) {
        const QString text = SongListModel::text(row, column);
        const std::pair<const QChar*, qsizetype> where{text.constData(), text.size()};
        auto it = idOf.constFind(where);
        if (it == idOf.constEnd()) {
            it = idOf.insert(where, static_cast<int>(distinct.size()));
            distinct.append(text);
        }
        rowIds.append(it.value());
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(distinct.size());
    for (const QString& text : std::as_const(distinct))
        keys.push_back(collator.sortKey(text));
    // Songs without an artist come after the named ones rather than before "A".
    std::vector<bool> last(distinct.size(), false);
    if (column == SongListModel::Artist) {
        for (size_t i = 0; i < last.size(); ++i)
            last[i] = distinct[qsizetype(i)].trimmed().isEmpty();
    }
    const auto order = [&keys, &last](int a, int b) {
        return last[a] != last[b] ? (last[a] ? 1 : -1) : keys[a].compare(keys[b]);
    };
    std::vector<int> byKey(distinct.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(), [&order](int a, int b) { return order(a, b) < 0; });
    std::vector<int> rankOf(distinct.size());
    int rank = 0;
    for (size_t i = 0; i < byKey.size(); ++i) {
        if (i > 0 && order(byKey[i - 1], byKey[i]) != 0)
            ++rank;
        rankOf[byKey[i]] = rank;
    }
    for (int& id : rowIds)
        id = rankOf[id];
    return rowIds;
}

bool SongSortRanks::isTextColumn(int column)
{
    return column == SongListModel::Title || column == SongListModel::Artist || column == SongListModel::Album
           || column == SongListModel::Genre || column == SongListModel::SourcePath;
}

std::shared_ptr<const SongSortRanks> SongSortRanks::of(const QList<SongRow>& rows, quint64 rowsId, const StopFn& stop)
{
    auto ranks = std::make_shared<SongSortRanks>();
    ranks->m_rowsId = rowsId;
    const QCollator textOrder = collator();
    for (int column = 0; column < SongListModel::ColumnCount; ++column) {
        if (stop && stop())
            return nullptr;
        if (isTextColumn(column))
            ranks->m_ranks[column] = ofColumn(textOrder, rows, column);
    }
    return ranks;
}

QList<int> SongSortRanks::ranksOf(const QList<SongRow>& rows, int column) const
{
    if (column < 0 || column >= SongListModel::ColumnCount)
        return {};
    const QList<int>& bySong = m_ranks[column];
    QList<int> ranks;
    ranks.reserve(rows.size());
    for (const SongRow& row : rows) {
        if (row.songIndex < 0 || row.songIndex >= bySong.size())
            return {};
        ranks.append(bySong.at(row.songIndex));
    }
    return ranks;
}
