#include "transfer/TransferSongCopy.h"

#include "core/IPodPath.h"
#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/FolderMaker.h"
#include "transfer/OutputPath.h"
#include "transfer/SourceFile.h"
#include "transfer/TransferContext.h"
#include "transfer/TransferMessages.h"

#include <QFile>
#include <QStringList>

#include <system_error>

namespace {

QString systemMessage(std::errc code)
{
    return QString::fromStdString(std::make_error_code(code).message());
}

// Renaming over a file ignores its read-only mark, so the mark is honoured
// here: such a file is refused as the platform refuses to write it.
bool isReadOnly(const QString& fileSystemPath)
{
    return !(QFile::permissions(fileSystemPath) & QFileDevice::WriteOwner);
}

// "copied with 8 KB unreadable at 65536, 1048576": the kilobytes rounded up
// and the byte offset of every unreadable stretch.
QString unreadableText(const UiText& uiText, const QList<ByteRange>& unreadable)
{
    qint64 bytes = 0;
    QStringList offsets;
    for (const ByteRange& range : unreadable) {
        bytes += range.length;
        offsets.append(QString::number(range.offset));
    }
    return uiText[Text::CopiedWithUnreadable].arg((bytes + 1023) / 1024).arg(offsets.join(QStringLiteral(", ")));
}

// Why the retries of a song ended before its last piece, after the reason
// of the failure: "...; gave up on the rest after 16 unreadable pieces in a row".
QString withGiveUp(const UiText& uiText, QString reason, std::optional<RetryBudget::Reason> gaveUp)
{
    if (!gaveUp)
        return reason;
    switch (*gaveUp) {
    case RetryBudget::Reason::PiecesInARow:
        return reason + QStringLiteral("; ") + uiText[Text::GaveUpPiecesInARow].arg(RetryBudget::kPiecesInARow);
    case RetryBudget::Reason::SongTime:
        return reason + QStringLiteral("; ") + uiText[Text::GaveUpSongTime].arg(RetryBudget::kSongMs / 60000);
    case RetryBudget::Reason::RunTime:
        return reason + QStringLiteral("; ") + uiText[Text::GaveUpRunTime].arg(RetryBudget::kRunMs / 60000);
    }
    return reason;
}

} // namespace

TransferSongCopy::TransferSongCopy(TransferContext& context) : m_context(context) {}

TransferSongCopy::End TransferSongCopy::copy(const TransferSong& song, Pass pass)
{
    const QString destination = OutputPath::toFileSystemPath(song.destination);
    if (song.step->replacesExisting() && isReadOnly(destination)) {
        m_context.report({systemMessage(std::errc::permission_denied), TransferRoutine::Activate,
                          song.step->removeStatement, song.label});
        logSteps(song);
        ++m_context.result.failed;
        return End::Failed;
    }
    if (pass == Pass::First)
        logSteps(song);
    if (song.sourceFile.isEmpty()) {
        fail(song, song.refusal);
        return End::Failed;
    }

    const CopyOutcome outcome = copyFile(song, pass);
    switch (outcome.end) {
    case CopyOutcome::End::Stopped:
        m_context.result.end = TransferResult::End::Cancelled;
        return End::Stop;
    case CopyOutcome::End::Skipped:
        fail(song, m_context.uiText[Text::SkippedNoAnswer]);
        return End::Failed;
    case CopyOutcome::End::Occupied:
        // A file appeared while the song was copied and was not to be
        // replaced; a folder there is no copy of the song.
        if (!IPodPath::fileExists(destination)) {
            fail(song, systemMessage(std::errc::is_a_directory));
            return End::Failed;
        }
        ++m_context.result.skipped;
        placed(song, song.destination);
        return End::Skipped;
    case CopyOutcome::End::Failed:
        fail(song, outcome.failure);
        return End::Failed;
    case CopyOutcome::End::ReadFailed:
        return readFailed(song, pass, withGiveUp(m_context.uiText, outcome.failure, outcome.gaveUp));
    case CopyOutcome::End::Copied:
        break;
    }
    if (!outcome.unreadable.isEmpty())
        return keptDamaged(song, outcome);
    ++m_context.result.copied;
    if (!outcome.timeNotKept.isEmpty())
        m_context.log(QStringLiteral("Modification time not kept = [") + song.destination + QStringLiteral("] ")
                      + outcome.timeNotKept);
    placed(song, song.destination);
    return End::Copied;
}

// The first pass reads each block once; the second salvages failed blocks
// and, when damaged copies are kept, writes them under their own name.
CopyOutcome TransferSongCopy::copyFile(const TransferSong& song, Pass pass)
{
    QString error;
    const std::unique_ptr<SourceFile> source = m_context.sources().open(song.sourceFile, &error);
    if (!source)
        return {CopyOutcome::End::ReadFailed, error, {}, {}};

    FileCopier copier(m_context.hooks.cancelRequested);
    copier.setSkipCheck(m_context.hooks.skipRequested);
    copier.setRetryBudget(&m_context.retryBudget);
    copier.setWrittenListener(
        [this, &song](qint64 written) { m_context.showBytes(std::min(written, std::max(song.bytes, written))); });
    m_context.details->prepare(copier, m_context.request.songTable.value(song.index), song.destination);
    CopyMode mode;
    mode.salvage = pass == Pass::Again;
    mode.replace = song.step->replacesExisting() || m_context.policy == ConflictPolicy::Overwrite;
    if (mode.salvage && m_context.request.keepDamaged)
        mode.damagedDestination = OutputPath::toFileSystemPath(m_context.names->damagedDestination(song.index));
    return copier.copy(*source, OutputPath::toFileSystemPath(song.destination), mode);
}

// A read failure is the iPod's: when its folder is gone the run ends with
// one message; otherwise the song waits for the second pass, or fails there.
TransferSongCopy::End TransferSongCopy::readFailed(const TransferSong& song, Pass pass, const QString& reason)
{
    if (!m_context.sources().reachable(m_context.request.IPodDrive)) {
        disconnected();
        return End::Stop;
    }
    if (pass == Pass::First) {
        m_context.log(QStringLiteral("Set aside = [") + song.sourceText + QStringLiteral("] ") + reason);
        m_context.setAside.append(song);
        return End::SetAside;
    }
    fail(song, reason);
    return End::Failed;
}

// A sound copy from before stays the song's file; else the lists name the
// damaged copy (PlacedSongs).
TransferSongCopy::End TransferSongCopy::keptDamaged(const TransferSong& song, const CopyOutcome& outcome)
{
    m_context.songKeptDamaged(
        {withGiveUp(m_context.uiText, unreadableText(m_context.uiText, outcome.unreadable), outcome.gaveUp),
         TransferRoutine::Activate, song.step->copyStatement, song.label},
        song.index);
    if (IPodPath::fileExists(OutputPath::toFileSystemPath(song.destination)))
        placed(song, song.destination);
    return End::Damaged;
}

void TransferSongCopy::fail(const TransferSong& song, const QString& reason)
{
    m_context.songFailed({reason, TransferRoutine::Activate, song.step->copyStatement, song.label}, song.index);
}

// The song's file is at its destination: the playlist lists it.
void TransferSongCopy::placed(const TransferSong& song, const QString& destination)
{
    m_context.songPlaced(song, destination);
}

// One message instead of one failure for every song left.
void TransferSongCopy::disconnected()
{
    TransferResult& result = m_context.result;
    ++result.failed;
    result.end = TransferResult::End::Disconnected;
    const int missing = result.total - result.copied - result.skipped;
    if (m_context.hooks.messages)
        m_context.hooks.messages->showNotice(m_context.uiText[Text::IPodDisconnected].arg(result.copied) + u' '
                                             + m_context.uiText[Text::SongsNotCopied].arg(missing));
}

// The source test only chooses the line: the copy is tried either way.
void TransferSongCopy::logSteps(const TransferSong& song)
{
    const TransferCopyStep& step = *song.step;
    if (m_context.sources().exists(song.sourceFile))
        m_context.log(QLatin1String(step.sourceFound) + QStringLiteral(" Source file exist on iPod = [")
                      + song.sourceText + u']');
    else
        m_context.log(QLatin1String(step.sourceMissing) + QStringLiteral(" *** Source file does not exist on iPod = [")
                      + song.sourceText + u']');
    if (!step.folderFound)
        return;
    if (FolderMaker::folderExists(song.FolderForLog))
        m_context.log(QLatin1String(step.folderFound) + QStringLiteral(" Destination folder exists = [")
                      + song.FolderForLog + u']');
    else
        m_context.log(QLatin1String(step.folderMissing) + QStringLiteral(" *** Destination folder does not exist = [")
                      + song.FolderForLog + u']');
}
