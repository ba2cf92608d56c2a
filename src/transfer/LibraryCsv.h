#pragma once

#include "library/SongRecord.h"
#include "transfer/TransferFailure.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// library.csv at the output folder's root: one row for every song of a run
// that is in place, with its path below the folder and every field the
// database holds for it, so that a spreadsheet or another player can take
// the ratings and counts over. UTF-8, a header row, quoted as RFC 4180 says.
class LibraryCsv
{
public:
    LibraryCsv() = default; // writes nothing
    // `outputFolder` as the run prepared it ("\" separated, ending in "\").
    explicit LibraryCsv(QString outputFolder);

    static inline const QString kFileName = QStringLiteral("library.csv");

    bool enabled() const { return !m_outputFolder.isEmpty(); }

    // `destination`: the song's file, "\" separated, below the output folder.
    void add(const QString& destination, const SongRecord& song);

    // Writes the file whole in place of any earlier one; what went wrong.
    QList<TransferFailure> write() const;

    // One record: cells joined by commas, a cell holding a comma, a quote or
    // a line break in quotes with its quotes doubled; CRLF at the end. A cell
    // that starts with "=", "+", "-", "@", a tab or a CR gets a "'" in front,
    // so that a spreadsheet shows it as text instead of running it.
    static QByteArray row(const QStringList& cells);

private:
    QString m_outputFolder;
    QByteArray m_rows;
};
