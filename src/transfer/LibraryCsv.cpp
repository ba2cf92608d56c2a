#include "transfer/LibraryCsv.h"

#include "core/IPodPath.h"
#include "core/WholeFileWriter.h"
#include "library/SongFieldTexts.h"
#include "transfer/CsvRecords.h"
#include "transfer/FolderMaker.h"
#include "transfer/OutputPath.h"

#include <QFile>

namespace {

// Statements of the file's creation, its write and its close.
constexpr int kCreateStatement = 420;
constexpr int kWriteStatement = 422;
constexpr int kCloseStatement = 424;

const QString kPathColumn = QStringLiteral("Path");
const QString kDamagedColumn = QStringLiteral("Damaged");

// A spreadsheet takes a cell that starts with one of these for a formula (and
// may run what it names); a leading "'" makes it text, shown as it was.
bool startsLikeFormula(const QString& cell)
{
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    return !cell.isEmpty() && kFormulaStarts.contains(cell.front());
}

// The cell as the file holds it. Guarding a guarded cell changes nothing, so
// cells read back from an earlier file compare and are written as they were.
QString guarded(const QString& cell)
{
    return startsLikeFormula(cell) ? u'\'' + cell : cell;
}

QString quoted(QString cell)
{
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\r') && !cell.contains(u'\n'))
        return cell;
    return u'"' + cell.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString keyOf(const QString& pathCell)
{
    return guarded(pathCell).toCaseFolded();
}

} // namespace

LibraryCsv::LibraryCsv(QString outputFolder, QString path)
    : m_outputFolder(std::move(outputFolder))
    , m_path(std::move(path))
{}

QStringList LibraryCsv::header()
{
    return QStringList{kPathColumn} + SongFieldTexts::usualNames() + SongFieldTexts::extraNames()
           + QStringList{kDamagedColumn};
}

QString LibraryCsv::relativeOf(const QString& destination) const
{
    QString path = destination.startsWith(m_outputFolder) ? destination.mid(m_outputFolder.size()) : destination;
    return path.replace(u'\\', u'/');
}

void LibraryCsv::claim(const QString& destination)
{
    if (enabled() && !destination.isEmpty())
        m_claimed.insert(keyOf(relativeOf(destination)));
}

void LibraryCsv::add(const QString& destination, const SongRecord& song, bool damaged)
{
    if (!enabled())
        return;
    const QString path = relativeOf(destination);
    const QString key = keyOf(path);
    if (m_added.contains(key))
        return;
    m_added.insert(key);
    m_claimed.insert(key);
    m_rows += row(QStringList{path} + SongFieldTexts::usualValues(song) + SongFieldTexts::extraValues(song)
                  + QStringList{damaged ? QStringLiteral("1") : QStringLiteral("0")});
}

QList<TransferFailure> LibraryCsv::write() const
{
    if (!enabled())
        return {};
    QList<TransferFailure> failures = FolderMaker::makeFolderPath(m_path);
    const QByteArray content = row(header()) + m_rows + earlierRows();
    const WholeFileWriter::Outcome outcome = WholeFileWriter::write(OutputPath::toFileSystemPath(m_path), content);
    if (!outcome.ok())
        failures.append({outcome.reason, TransferRoutine::Activate,
                         outcome.byStep(kCreateStatement, kWriteStatement, kCloseStatement)});
    return failures;
}

// A Path cell names its file below the output folder; a cell that was
// guarded may name it without the "'".
bool LibraryCsv::isThere(const QString& pathCell) const
{
    QStringList candidates{pathCell};
    if (pathCell.startsWith(u'\'') && startsLikeFormula(pathCell.mid(1)))
        candidates.append(pathCell.mid(1));
    for (const QString& candidate : candidates) {
        const QString path = m_outputFolder + candidate;
        if (!candidate.isEmpty() && OutputPath::isInsideFolder(path, m_outputFolder)
            && IPodPath::fileExists(OutputPath::toFileSystemPath(path)))
            return true;
    }
    return false;
}

// The earlier file's rows that stay, in its order, their cells under this
// file's columns (a column it lacks is empty). A file without a Path column
// is none of ours and keeps nothing.
QByteArray LibraryCsv::earlierRows() const
{
    QFile file(OutputPath::toFileSystemPath(m_path));
    if (file.size() > kMaxEarlierBytes || !file.open(QIODevice::ReadOnly))
        return {};
    const QList<QStringList> records = CsvRecords::parse(QString::fromUtf8(file.readAll()));
    if (records.isEmpty())
        return {};
    const QStringList columns = header();
    QList<qsizetype> from;
    for (const QString& column : columns)
        from.append(records.first().indexOf(column));
    const qsizetype pathAt = from.first();
    if (pathAt < 0)
        return {};
    QByteArray rows;
    QSet<QString> kept;
    for (qsizetype r = 1; r < records.size(); ++r) {
        const QStringList& record = records.at(r);
        const QString path = record.value(pathAt);
        const QString key = keyOf(path);
        if (m_claimed.contains(key) || kept.contains(key) || !isThere(path))
            continue;
        kept.insert(key);
        QStringList cells;
        for (qsizetype at : from)
            cells.append(record.value(at));
        rows += row(cells);
    }
    return rows;
}

QByteArray LibraryCsv::row(const QStringList& cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString& cell : cells)
        out.append(quoted(guarded(cell)));
    return (out.join(u',') + QStringLiteral("\r\n")).toUtf8();
}
