#pragma once

#include "library/SongRow.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QList>

#include <memory>

class SongIcons;
class SongSortRanks;

// The rows of the song list: ten text columns, the tick as a check state and
// bold face while ticked. Rows are replaced in one reset; once a column has
// been clicked the rows are kept sorted by it, also across refills: numbers
// and sizes as numbers, texts by the user's collation.
class SongListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Title, Artist, Album, Genre, FileSize, Year, Track, BitRate, SourcePath, Bytes, ColumnCount };

    explicit SongListModel(const SongIcons& icons, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setRows(QList<SongRow> rows);
    void clear();
    const QList<SongRow>& rows() const { return m_rows; }
    const SongRow& row(int index) const { return m_rows.at(index); }

    // Headers of columns 0 to 8; the Bytes column keeps its fixed header.
    void setHeaders(const QStringList& headers);
    void setBoldFont(const QFont& font) { m_boldFont = font; }
    // "%1 file": the title's tooltip names the type that its picture's
    // colour stands for.
    void setFileTypeText(const QString& text) { m_fileTypeText = text; }

    // Ranks made ahead for the songs the rows come from; null drops them.
    // Rows left in their order while the ranks were awaited are sorted now.
    void setSortRanks(std::shared_ptr<const SongSortRanks> ranks);
    // Ranks for these rows are being made: until they come, a sort by a text
    // column leaves the rows in their order rather than collate 100,000 texts
    // on the window's thread; they are put in order when the ranks come.
    void awaitSortRanks() { m_ranksAwaited = true; }
    bool sortRanksAwaited() const { return m_ranksAwaited; }

    void setTicked(int row, bool ticked);
    void setTicked(const QList<int>& rows, bool ticked);
    void setAllTicked(bool ticked);

    // A click on a header: the same column again inverts the order, another
    // column sorts ascending by it.
    void ColumnClick(int column);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    static QString text(const SongRow& row, int column);
    // The ImageList1 picture of a song, chosen by the last three characters
    // of its path.
    static int iconIndex(const QString& sourcePath);
    // "MP3", "AAC", ...: the type a picture stands for; empty for the plain note.
    static QString typeName(int iconIndex);

private:
    // The positions of `rows` in the current sort order; stable for equal values.
    QList<int> sortedOrder(const QList<SongRow>& rows) const;
    QList<int> textRanks(const QList<SongRow>& rows, int column) const;
    void reorder();
    void emitRowsChanged(int first, int last);
    QVariant toolTip(const SongRow& row, int column) const;

    const SongIcons& m_icons;
    QList<SongRow> m_rows;
    QStringList m_headers;
    QFont m_boldFont;
    QString m_fileTypeText;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::shared_ptr<const SongSortRanks> m_sortRanks;
    bool m_ranksAwaited = false;
};
