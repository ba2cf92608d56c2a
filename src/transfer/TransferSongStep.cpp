#include "transfer/TransferSongStep.h"

#include "core/IPodPath.h"
#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/ExistingFilePrompt.h"
#include "transfer/FolderMaker.h"
#include "transfer/LeftoverParts.h"
#include "transfer/OutputPath.h"
#include "transfer/TransferContext.h"
#include "transfer/TransferSongCopy.h"

#include <QDir>
#include <QFileInfo>

#include <system_error>

namespace {

// Statement numbers of the activate handler, shown in failure messages.
constexpr int kFolderStatement = 250;

} // namespace

TransferSongStep::TransferSongStep(TransferContext& context) : m_context(context) {}

QString TransferSongStep::labelOf(const SongRow& row, const QString& iPodDrive)
{
    // The log quotes the database's form; a message shows the platform's.
    return row.Artist + QStringLiteral(" - ") + row.Title + QStringLiteral(" [")
           + OutputPath::toFileSystemPath(iPodDrive + row.SourcePath) + u']';
}

QString TransferSongStep::currentTitleOf(const SongRow& row)
{
    QString title = row.Title;
    OutputPath::ensureValidFileString(title, false);
    return title;
}

bool TransferSongStep::handle(const SongRow& row, int n)
{
    const QString destination = m_context.names->destination(row.songIndex);
    if (destination.isEmpty()) {
        ++m_context.result.skipped;
        return true;
    }
    if (m_context.cancelRequested()) {
        m_context.result.end = TransferResult::End::Cancelled;
        return false;
    }

    const TransferSong song = songOf(row);
    m_context.log(QStringLiteral("FilePath(output1): ") + m_context.names->filePath(row.songIndex));
    const bool ready = prepareFolder(song);
    if (m_context.hooks.progress) {
        m_context.hooks.progress->showStage(m_context.uiText[Text::CopyingNofM].arg(n).arg(m_context.result.total));
        m_context.hooks.progress->showCurrentFile(row.Artist + QStringLiteral(" - ") + row.Title);
    }
    m_context.log(QStringLiteral("FinalPath(4): ") + song.sourceText + QStringLiteral(" : ") + song.destination);

    const int failedBefore = m_context.result.failed;
    if (!ready)
        ++m_context.result.failed;
    else if (m_context.placed.contains(song.index))
        keep(song); // listed twice: the run has already put this song there
    else if (IPodPath::fileExists(OutputPath::toFileSystemPath(song.destination)))
        settleExisting(song);
    else
        copy(song, TransferCopySteps::kFreeDestination);
    if (m_context.result.failed > failedBefore)
        m_context.failed.insert(song.index);
    return m_context.running();
}

TransferSong TransferSongStep::songOf(const SongRow& row) const
{
    TransferSong song;
    song.index = row.songIndex;
    song.bytes = row.countedBytes();
    song.FolderForLog =
        OutputPath::buildFilePath(row, m_context.request.pattern, m_context.outputFolder,
                                  m_context.uiText[Text::Unknown], OutputPath::sourceExtension(row.SourcePath))
            .FolderForLog;
    song.destination = m_context.names->destination(row.songIndex);
    song.sourceText = m_context.request.IPodDrive + row.SourcePath;
    song.sourceFile =
        row.SourceFile.isEmpty() ? IPodPath::resolve(m_context.request.IPodDrive, row.SourcePath) : row.SourceFile;
    if (song.sourceFile.isEmpty())
        song.refusal = IPodPath::passesThroughLink(m_context.request.IPodDrive, row.SourcePath)
                           ? m_context.uiText[Text::LinkNotFile]
                           : QString::fromStdString(std::make_error_code(std::errc::permission_denied).message());
    song.label = labelOf(row, m_context.request.IPodDrive);
    return song;
}

// False, with the reason reported once, when the song's folder is outside
// the output folder or cannot be made: nothing is copied for it then.
bool TransferSongStep::prepareFolder(const TransferSong& song)
{
    if (!OutputPath::isInsideFolder(song.destination, m_context.outputFolder)) {
        m_context.report({QString::fromStdString(std::make_error_code(std::errc::permission_denied).message()),
                          TransferRoutine::Activate, kFolderStatement, song.label});
        return false;
    }
    const QString filePath = m_context.names->filePath(song.index);
    const QString folder = OutputPath::parentOf(filePath);
    if (!FolderMaker::folderExists(folder)) {
        // The first level that cannot be made says why; the levels below it
        // would only add "No such file or directory".
        const QList<TransferFailure> failures = FolderMaker::makeFolderPath(filePath);
        if (!failures.isEmpty()) {
            TransferFailure first = failures.first();
            first.song = song.label;
            m_context.report(first);
            return false;
        }
    }
    removeLeftovers(folder);
    return true;
}

// Once per folder and run, the hidden files of runs that were killed go.
void TransferSongStep::removeLeftovers(const QString& folder)
{
    if (m_context.cleanedFolders.contains(folder))
        return;
    m_context.cleanedFolders.insert(folder);
    for (const QString& removed : LeftoverParts::removeStale(OutputPath::toFileSystemPath(folder)))
        m_context.log(QStringLiteral("Removed leftover = [") + removed + u']');
}

// The clash as the question shows it; the song's side is read from its file
// on the iPod, or the list's size when the file cannot be asked.
ExistingFile TransferSongStep::existingFileOf(const TransferSong& song)
{
    ExistingFile file;
    file.fileName = OutputPath::fileNameOf(song.destination);
    const QString path = OutputPath::toFileSystemPath(song.destination);
    file.path = QDir::toNativeSeparators(path);
    const QFileInfo existing(path);
    if (existing.exists()) {
        file.size = existing.size();
        file.modified = existing.lastModified();
    }
    const QFileInfo source(song.sourceFile);
    if (!song.sourceFile.isEmpty() && source.isFile()) {
        file.songSize = source.size();
        file.songModified = source.lastModified();
    } else {
        file.songSize = song.bytes;
    }
    return file;
}

void TransferSongStep::settleExisting(TransferSong song)
{
    if (m_context.hooks.unattendedOptions) {
        const UnattendedOptions options = m_context.hooks.unattendedOptions();
        if (options.unattended && options.choice != ConflictPolicy::Ask)
            m_context.policy = options.choice;
    }
    if (m_context.policy == ConflictPolicy::Overwrite) {
        copy(song, TransferCopySteps::kOverwritePolicy);
        return;
    }
    if (m_context.policy == ConflictPolicy::Skip) {
        ++m_context.result.skipped;
        keep(song);
        return;
    }

    const ExistingFileAnswer answer =
        m_context.hooks.prompt ? m_context.hooks.prompt->askExisting(existingFileOf(song)) : ExistingFileAnswer::No;
    switch (answer) {
    case ExistingFileAnswer::Yes:
        copy(song, TransferCopySteps::kAnswerYes);
        break;
    case ExistingFileAnswer::YesAll:
        m_context.policy = ConflictPolicy::Overwrite;
        copy(song, TransferCopySteps::kAnswerYesAll);
        break;
    case ExistingFileAnswer::NoAll:
        m_context.policy = ConflictPolicy::Skip;
        [[fallthrough]];
    case ExistingFileAnswer::No:
        ++m_context.result.skipped;
        keep(song);
        break;
    }
}

void TransferSongStep::copy(TransferSong song, const TransferCopyStep& step)
{
    song.step = &step;
    TransferSongCopy(m_context).copy(song, TransferSongCopy::Pass::First);
}

// The file already at the destination stays and is listed.
void TransferSongStep::keep(const TransferSong& song)
{
    m_context.songPlaced(song, song.destination);
}
