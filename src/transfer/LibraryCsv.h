#pragma once

#include "library/SongRecord.h"
#include "transfer/TransferFailure.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// library.csv at the output folder's root: a row for every song of a run's
// list that is in the output folder as the run ends, in list order, with its
// path below the folder, every field the database holds for it and whether
// the file is its damaged copy, so that a spreadsheet or another player can
// take the ratings and counts over. The rows of an earlier library.csv there
// stay, after the run's own, for files the run's list does not speak for
// that are still there (matched by their Path, columns by their names): a
// run over a few songs keeps the rows of the others. UTF-8, a header row,
// quoted as RFC 4180 says.
class LibraryCsv
{
public:
    LibraryCsv() = default; // writes nothing
    // `outputFolder` as the run prepared it ("\" separated, ending in "\");
    // `path` the file, reserved beside the songs' names.
    LibraryCsv(QString outputFolder, QString path);

    static inline const QString kName = QStringLiteral("library");
    static inline const QString kExtension = QStringLiteral(".csv");
    // An earlier file larger than this is replaced without its rows being read.
    static constexpr qint64 kMaxEarlierBytes = 64LL * 1024 * 1024;

    bool enabled() const { return !m_path.isEmpty(); }

    // The run speaks for the file at `destination` ("\" separated, below the
    // output folder): an earlier row for it goes, whether or not add() names it.
    void claim(const QString& destination);

    // The song's row, its file at `destination` (its damaged copy when
    // `damaged`); a file already added is not added again.
    void add(const QString& destination, const SongRecord& song, bool damaged);

    // Writes the file whole in place of any earlier one; what went wrong.
    QList<TransferFailure> write() const;

    // One record: cells joined by commas, a cell holding a comma, a quote or
    // a line break in quotes with its quotes doubled; CRLF at the end. A cell
    // that starts with "=", "+", "-", "@", a tab or a CR gets a "'" in front,
    // so that a spreadsheet shows it as text instead of running it.
    static QByteArray row(const QStringList& cells);

    static QStringList header();

private:
    QString relativeOf(const QString& destination) const;
    bool isThere(const QString& pathCell) const;
    QByteArray earlierRows() const;

    QString m_outputFolder;
    QString m_path;
    QByteArray m_rows;
    QSet<QString> m_claimed; // Path cells as written, letter case folded
    QSet<QString> m_added;
};
