#include "transfer/CopyDetails.h"

#include "core/WholeFileWriter.h"
#include "transfer/CoverSource.h"
#include "transfer/FileCopier.h"
#include "transfer/OutputPath.h"
#include "transfer/SongTagWriter.h"

#include <QFileInfo>

namespace {

// Statements of the cover's creation, its write and its close.
constexpr int kCoverCreateStatement = 430;
constexpr int kCoverWriteStatement = 432;
constexpr int kCoverCloseStatement = 434;

QString withoutTrailingSeparators(QString path)
{
    while (path.endsWith(u'\\') || path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

CopyDetails::CopyDetails(const SongDetailsOptions& options, std::shared_ptr<CoverSource> covers,
                         const QString& outputFolder, LogFn log)
    : m_options(options)
    , m_covers(std::move(covers))
    , m_outputFolder(outputFolder)
    , m_log(std::move(log))
{}

void CopyDetails::prepare(FileCopier& copier, const SongRecord& song, const QString& destination) const
{
    if (m_options.tags != SongTags::IPod)
        return;
    copier.setBeforeCommit([this, song, destination](QFileDevice& file) { return tagCopy(file, song, destination); });
}

QString CopyDetails::tagCopy(QFileDevice& file, const SongRecord& song, const QString& destination) const
{
    const QString extension = OutputPath::sourceExtension(song.SourcePath).mid(1).toLower();
    const auto cover = [this, &song] { return m_covers ? m_covers->coverJpeg(song) : QByteArray(); };
    const SongTagWriter::Outcome outcome = SongTagWriter::write(file, extension, song, cover);
    switch (outcome.end) {
    case SongTagWriter::Outcome::End::Written:
        return {};
    case SongTagWriter::Outcome::End::Skipped:
        if (m_log)
            m_log(QStringLiteral("Song details not written = [") + destination + QStringLiteral("] ") + outcome.reason);
        return {};
    case SongTagWriter::Outcome::End::Failed:
        break;
    }
    return outcome.reason;
}

QList<TransferFailure> CopyDetails::placed(const QString& destination, const SongRecord& song,
                                           const std::function<bool()>& overwrites)
{
    const QString folder = OutputPath::parentOf(destination);
    // A song in the output folder itself has no album folder of its own.
    if (!m_options.coverJpg || !m_covers || m_coveredFolders.contains(folder)
        || withoutTrailingSeparators(folder) == withoutTrailingSeparators(m_outputFolder))
        return {};
    return writeCover(folder, song, overwrites);
}

QList<TransferFailure> CopyDetails::writeCover(const QString& folder, const SongRecord& song,
                                               const std::function<bool()>& overwrites)
{
    const QString path = OutputPath::toFileSystemPath(folder + QStringLiteral("\\cover.jpg"));
    if (QFileInfo::exists(path) && !overwrites()) {
        m_coveredFolders.insert(folder);
        return {};
    }
    const QByteArray picture = m_covers->coverJpeg(song);
    // A song without a picture leaves the folder to the next song in it.
    if (picture.isEmpty())
        return {};
    m_coveredFolders.insert(folder);
    const WholeFileWriter::Outcome outcome = WholeFileWriter::write(path, picture);
    if (!outcome.ok())
        return {{outcome.reason, TransferRoutine::Activate,
                 outcome.byStep(kCoverCreateStatement, kCoverWriteStatement, kCoverCloseStatement)}};
    return {};
}
