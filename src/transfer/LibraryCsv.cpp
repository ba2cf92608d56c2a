#include "transfer/LibraryCsv.h"

#include "library/SongFieldTexts.h"
#include "transfer/FolderMaker.h"
#include "transfer/OutputPath.h"

#include <QSaveFile>

namespace {

// Statements of the file's creation, its write and its close.
constexpr int kCreateStatement = 420;
constexpr int kWriteStatement = 422;
constexpr int kCloseStatement = 424;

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
    QSaveFile file(OutputPath::toFileSystemPath(path));
    // Unbuffered: a write that fails (a full disk) fails here; a buffered one
    // would leave an empty file for the commit to put in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failures.append({file.errorString(), TransferRoutine::Activate, kCreateStatement});
        return failures;
    }
    const QByteArray content =
        row(QStringList{QStringLiteral("Path")} + SongFieldTexts::usualNames() + SongFieldTexts::extraNames()) + m_rows;
    if (file.write(content) != content.size())
        failures.append({file.errorString(), TransferRoutine::Activate, kWriteStatement});
    else if (!file.commit())
        failures.append({file.errorString(), TransferRoutine::Activate, kCloseStatement});
    return failures;
}

QByteArray LibraryCsv::row(const QStringList& cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString& cell : cells)
        out.append(quoted(cell));
    return (out.join(u',') + QStringLiteral("\r\n")).toUtf8();
}
