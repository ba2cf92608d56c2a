#include "ui/SongListModel.h"

#include "core/ByteSizeText.h"
#include "library/LargePages.h"
#include "ui/SongIcons.h"
#include "ui/SongSortRanks.h"

#include <QDir>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

const char* const kDesignHeaders[SongListModel::ColumnCount] = {"Title", "Artist", "Album",   "Genre",       "FileSize",
                                                                "Year",  "Track",  "BitRate", "Source Path", "Bytes"};

Qt::Alignment alignmentOf(int column)
{
    switch (column) {
    case SongListModel::FileSize:
    case SongListModel::BitRate:
        return Qt::AlignRight | Qt::AlignVCenter;
    case SongListModel::Year:
    case SongListModel::Track:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

bool isNumberColumn(int column)
{
    return column == SongListModel::FileSize || column == SongListModel::Year || column == SongListModel::Track
           || column == SongListModel::BitRate || column == SongListModel::Bytes;
}

// The number a row holds in a numeric column: its leading digits ("128 Kbps"
// is 128), the byte count for the size; an empty value sorts before 0.
qint64 numberKey(const SongRow& row, int column)
{
    if (column == SongListModel::FileSize || column == SongListModel::Bytes)
        return row.countedBytes();
    const QString value = SongListModel::text(row, column);
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return -1;
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed.at(digits).isDigit())
        ++digits;
    return trimmed.left(digits).toLongLong();
}

// The rows of `rows` in `order`: moved out when the list is this one's own,
// copied when it is shared (the song table's rows), which would otherwise be
// copied whole first.
QList<SongRow> inOrder(QList<SongRow>& rows, const QList<int>& order)
{
    QList<SongRow> sorted;
    LargePages::reserve(sorted, order.size());
    const bool own = rows.isDetached();
    for (int position : order) {
        if (own)
            sorted.append(std::move(rows[position]));
        else
            sorted.append(std::as_const(rows).at(position));
    }
    return sorted;
}

} // namespace

SongListModel::SongListModel(const SongIcons& icons, QObject* parent) : QAbstractTableModel(parent), m_icons(icons)
{
    for (const char* header : kDesignHeaders)
        m_headers.append(QString::fromLatin1(header));
}

int SongListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SongListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString SongListModel::text(const SongRow& row, int column)
{
    switch (column) {
    case Title:
        return row.Title;
    case Artist:
        return row.Artist;
    case Album:
        return row.Album;
    case Genre:
        return row.Genre;
    case FileSize:
        return FormatByteSize(double(row.bytes), NumberSigns::ofUserLocale().decimal);
    case Year:
        return row.Year;
    case Track:
        return row.Track;
    case BitRate:
        return row.BitRate;
    case SourcePath:
        return row.SourcePath;
    case Bytes:
        return QString::number(row.bytes);
    default:
        return {};
    }
}

QString SongListModel::typeName(int iconIndex)
{
    switch (iconIndex) {
    case SongIcons::Mp3:
        return QStringLiteral("MP3");
    case SongIcons::Wav:
        return QStringLiteral("WAV");
    case SongIcons::Aac:
        return QStringLiteral("AAC");
    case SongIcons::Mp4:
        return QStringLiteral("MPEG-4");
    case SongIcons::Mov:
        return QStringLiteral("QuickTime");
    default:
        return {};
    }
}

// The song's description, after the file type on the title, where the
// picture is.
QVariant SongListModel::toolTip(const SongRow& row, int column) const
{
    QStringList lines;
    const QString type = typeName(iconIndex(row.SourcePath));
    if (column == Title && !type.isEmpty() && !m_fileTypeText.isEmpty())
        lines << m_fileTypeText.arg(type);
    if (!row.Description.isEmpty())
        lines << row.Description;
    if (lines.isEmpty())
        return {};
    return lines.join(u'\n');
}

int SongListModel::iconIndex(const QString& sourcePath)
{
    const QString extension = sourcePath.right(3).toUpper();
    if (extension == u"MP3")
        return SongIcons::Mp3;
    if (extension == u"WAV")
        return SongIcons::Wav;
    // "ACC" is the check this list always made; it stays beside the real
    // extension so that no song changes its picture.
    if (extension == u"AAC" || extension == u"ACC")
        return SongIcons::Aac;
    if (extension == u"M4A" || extension == u"MP4" || extension == u"M4P")
        return SongIcons::Mp4;
    if (extension == u"MOV")
        return SongIcons::Mov;
    return SongIcons::Note;
}

QVariant SongListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SongRow& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The iPod's path is shown with this platform's separator; sorting
        // and searching keep the iPod's own.
        if (index.column() == SourcePath)
            return QDir::toNativeSeparators(QString(row.SourcePath).replace(u'\\', u'/'));
        return text(row, index.column());
    case Qt::CheckStateRole:
        if (index.column() == Title)
            return row.ticked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::FontRole:
        if (row.ticked)
            return m_boldFont;
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(index.column()));
    case Qt::DecorationRole:
        if (index.column() == Title)
            return m_icons.icon(iconIndex(row.SourcePath));
        return {};
    case Qt::ToolTipRole:
        return toolTip(row, index.column());
    default:
        return {};
    }
}

QVariant SongListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return m_headers.value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(section));
    return {};
}

Qt::ItemFlags SongListModel::flags(const QModelIndex& index) const
{
    // The title cell carries the tick; the list's delegate keeps the view
    // from toggling it on its own.
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    return index.column() == Title ? flags | Qt::ItemIsUserCheckable : flags;
}

void SongListModel::setHeaders(const QStringList& headers)
{
    for (int column = 0; column < Bytes && column < headers.size(); ++column)
        m_headers[column] = headers.at(column);
    emit headerDataChanged(Qt::Horizontal, 0, Bytes - 1);
}

// The ranks the worker made for the songs when they fit these rows; else
// made here, which over 100,000 titles keeps the window busy for a while.
QList<int> SongListModel::textRanks(const QList<SongRow>& rows, int column) const
{
    if (m_sortRanks) {
        QList<int> ranks = m_sortRanks->ranksOf(rows, column);
        if (ranks.size() == rows.size())
            return ranks;
    }
    return SongSortRanks::ofColumn(SongSortRanks::collator(), rows, column);
}

QList<int> SongListModel::sortedOrder(const QList<SongRow>& rows) const
{
    QList<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (m_sortColumn < 0)
        return order;
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    if (isNumberColumn(m_sortColumn)) {
        QList<qint64> keys;
        keys.reserve(rows.size());
        for (const SongRow& row : rows)
            keys.append(numberKey(row, m_sortColumn));
        std::stable_sort(order.begin(), order.end(), [&keys, descending](int a, int b) {
            return descending ? keys.at(b) < keys.at(a) : keys.at(a) < keys.at(b);
        });
        return order;
    }
    if (m_ranksAwaited && !m_sortRanks)
        return order;
    const QList<int> ranks = textRanks(rows, m_sortColumn);
    // Within one artist the songs stay in album, disc and track order, within
    // one album in disc and track order, whichever way the column is sorted.
    const bool byAlbumToo = m_sortColumn == Artist;
    const bool byTrackToo = m_sortColumn == Artist || m_sortColumn == Album;
    QList<int> albumRanks;
    if (byAlbumToo)
        albumRanks = textRanks(rows, Album);
    QList<std::pair<qint64, qint64>> trackKeys;
    if (byTrackToo) {
        trackKeys.reserve(rows.size());
        for (const SongRow& row : rows)
            trackKeys.append({row.disc, numberKey(row, Track)});
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (ranks[a] != ranks[b])
            return descending ? ranks[a] > ranks[b] : ranks[a] < ranks[b];
        if (byAlbumToo && albumRanks[a] != albumRanks[b])
            return albumRanks[a] < albumRanks[b];
        return byTrackToo && trackKeys.at(a) < trackKeys.at(b);
    });
    return order;
}

void SongListModel::setRows(QList<SongRow> rows)
{
    beginResetModel();
    if (m_sortColumn >= 0) {
        m_rows = inOrder(rows, sortedOrder(rows));
    } else {
        m_rows = std::move(rows);
    }
    endResetModel();
}

void SongListModel::clear()
{
    setRows({});
}

void SongListModel::emitRowsChanged(int first, int last)
{
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1), {Qt::CheckStateRole, Qt::FontRole});
}

void SongListModel::setTicked(int row, bool ticked)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row].ticked = ticked;
    emitRowsChanged(row, row);
}

void SongListModel::setTicked(const QList<int>& rows, bool ticked)
{
    int first = static_cast<int>(m_rows.size());
    int last = -1;
    for (int row : rows) {
        if (row < 0 || row >= m_rows.size())
            continue;
        m_rows[row].ticked = ticked;
        first = std::min(first, row);
        last = std::max(last, row);
    }
    emitRowsChanged(first, last);
}

void SongListModel::setAllTicked(bool ticked)
{
    for (SongRow& row : m_rows)
        row.ticked = ticked;
    emitRowsChanged(0, static_cast<int>(m_rows.size()) - 1);
}

void SongListModel::ColumnClick(int column)
{
    if (column < 0 || column >= ColumnCount)
        return;
    if (column == m_sortColumn) {
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        m_sortColumn = column;
        m_sortOrder = Qt::AscendingOrder;
    }

    reorder();
}

void SongListModel::setSortRanks(std::shared_ptr<const SongSortRanks> ranks)
{
    m_sortRanks = std::move(ranks);
    const bool awaited = std::exchange(m_ranksAwaited, false);
    if (awaited && m_sortRanks && SongSortRanks::isTextColumn(m_sortColumn))
        reorder();
}

// Puts the rows in the current sort order; the selection and the current
// row follow their songs.
void SongListModel::reorder()
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QList<int> order = sortedOrder(m_rows);
    QList<int> newPosition(order.size());
    for (int i = 0; i < order.size(); ++i)
        newPosition[order[i]] = i;
    m_rows = inOrder(m_rows, order);

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(index(newPosition.at(old.row()), old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
