#include "transfer/LibraryCsv.h"

#include "core/WholeFileWriter.h"
#include "library/SongFieldTexts.h"
#include "transfer/FolderMaker.h"
#include "transfer/OutputPath.h"

namespace {

// Statements of the file's creation, its write and its close.
constexpr int kCreateStatement = 420;
constexpr int kWriteStatement = 422;
constexpr int kCloseStatement = 424;

// A spreadsheet takes a cell that starts with one of these for a formula (and
// may run what it names); a leading "'" makes it text, shown as it was.
bool startsLikeFormula(const QString& cell)
{
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    return !cell.isEmpty() && kFormulaStarts.contains(cell.front());
}

QString quoted(QString cell)
{
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\r') && !cell.contains(u'\n'))
        return cell;
    return u'"' + cell.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

LibraryCsv::LibraryCsv(QString outputFolder) : m_outputFolder(std::move(outputFolder)) {}

void LibraryCsv::add(const QString& destination, const SongRecord& song)
{
    if (!enabled())
        return;
    QString path = destination.startsWith(m_outputFolder) ? destination.mid(m_outputFolder.size()) : destination;
    path.replace(u'\\', u'/');
    m_rows += row(QStringList{path} + SongFieldTexts::usualValues(song) + SongFieldTexts::extraValues(song));
}

QList<TransferFailure> LibraryCsv::write() const
{
    if (!enabled())
        return {};
    const QString path = m_outputFolder + kFileName;
    QList<TransferFailure> failures = FolderMaker::makeFolderPath(path);
    const QByteArray content =
        row(QStringList{QStringLiteral("Path")} + SongFieldTexts::usualNames() + SongFieldTexts::extraNames()) + m_rows;
    const WholeFileWriter::Outcome outcome = WholeFileWriter::write(OutputPath::toFileSystemPath(path), content);
    if (!outcome.ok())
        failures.append({outcome.reason, TransferRoutine::Activate,
                         outcome.byStep(kCreateStatement, kWriteStatement, kCloseStatement)});
    return failures;
}

QByteArray LibraryCsv::row(const QStringList& cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString& cell : cells)
        out.append(quoted(startsLikeFormula(cell) ? u'\'' + cell : cell));
    return (out.join(u',') + QStringLiteral("\r\n")).toUtf8();
}
