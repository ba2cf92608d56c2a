#include "transfer/TransferRun.h"

#include "device/IPodPath.h"
#include "library/TrimBlanks.h"
#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/AllPlaylistsExport.h"
#include "transfer/ExistingFilePrompt.h"
#include "transfer/FileCopier.h"
#include "transfer/FolderMaker.h"
#include "transfer/OutputPath.h"
#include "transfer/TransferMessages.h"
#include "transfer/TransferProgress.h"

#include <QFile>
#include <QTime>

#include <system_error>

namespace {

// Statement numbers of the activate handler, shown in failure messages.
constexpr int kFolderStatement = 250;

qint64 bytesOf(const SongRow& row)
{
    return std::max<qint64>(0, row.Bytes.toLongLong());
}

QString nowText()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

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

} // namespace

// How one song is copied: the statements its failures name and the numbers
// of its log lines (source found / missing, folder found / missing). A copy
// over an existing file has a statement that removes it; the overwrite policy
// logs no folder line.
struct TransferCopyStep
{
    int removeStatement;
    int copyStatement;
    const char* sourceFound;
    const char* sourceMissing;
    const char* folderFound;
    const char* folderMissing;
};

namespace {

constexpr TransferCopyStep kFreeDestination{0, 394, "11", "12", "13", "14"};
constexpr TransferCopyStep kOverwritePolicy{282, 294, "01", "02", nullptr, nullptr};
constexpr TransferCopyStep kAnswerYes{306, 328, "03", "04", "05", "06"};
constexpr TransferCopyStep kAnswerYesAll{336, 358, "07", "08", "09", "10"};

} // namespace

TransferRun::TransferRun(TransferRequest request, const UiText& uiText, DebugLog log, TransferHooks hooks)
    : m_request(std::move(request))
    , m_uiText(uiText)
    , m_log(std::move(log))
    , m_hooks(std::move(hooks))
{
    m_request.pattern = m_request.pattern.toLower();
}

TransferResult TransferRun::run()
{
    m_result = {};
    m_policy = ConflictPolicy::Ask;
    log(QStringLiteral("** Starting Copy Routine ***"));
    startPlaylist();
    yield();

    const QString rawFolder = trimBlanks(m_request.outputFolderText);
    if (rawFolder.isEmpty()) {
        if (m_hooks.messages)
            m_hooks.messages->showNotice(m_uiText[Text::FolderMissing]);
        m_result.end = TransferResult::End::NoOutputFolder;
        return m_result;
    }
    log(QStringLiteral("Output folder (raw): ") + rawFolder);
    m_outputFolder = OutputPath::prepareOutputFolder(m_request.outputFolderText);
    while (m_request.IPodDrive.endsWith(u'\\') || m_request.IPodDrive.endsWith(u'/'))
        m_request.IPodDrive.chop(1);
    log(QStringLiteral("Output folder (processed): ") + m_outputFolder);
    m_names.emplace(m_request.songTable, m_request.pattern, m_outputFolder, m_uiText[Text::Unknown]);
    m_placed.clear();
    m_failed.clear();

    m_bytes = {};
    for (const SongRow& row : std::as_const(m_request.rows)) {
        m_result.total += row.ticked ? 1 : 0;
        m_bytes.total += row.ticked ? bytesOf(row) : 0;
    }
    if (m_hooks.progress) {
        m_hooks.progress->showBar(0, m_result.total);
        m_hooks.progress->showBytes(m_bytes);
    }
    const QString startTime = nowText();
    log(QStringLiteral("*** Starting Copy Routine ***"));
    log(QStringLiteral("============================="));

    walkRows();
    reportAll(m_playlist.write());
    writeAllPlaylists();
    if (m_result.end == TransferResult::End::Done)
        finish(startTime);
    return m_result;
}

// The playlist goes into the run's output folder, beside the songs; without
// an output folder the run stops right after, so nothing is written then.
void TransferRun::startPlaylist()
{
    log(QStringLiteral("Build PlayLists: STARTING"));
    m_playlist = PlaylistExport();
    if (m_request.exportPlaylist) {
        if (!trimBlanks(m_request.outputFolderText).isEmpty())
            m_playlist = PlaylistExport(PlaylistExport::playlistPath(
                OutputPath::prepareOutputFolder(m_request.outputFolderText), m_request.playlistBoxText));
        log(QStringLiteral("Build PlayLists: Built"));
    } else {
        log(QStringLiteral("Build PlayLists: Not Selected"));
    }
    log(QStringLiteral("Build PlayLists: FINISHED"));
}

void TransferRun::walkRows()
{
    int n = 0;
    for (const SongRow& row : std::as_const(m_request.rows)) {
        if (!row.ticked)
            continue;
        ++n;
        const int copiedBefore = m_result.copied;
        m_songBytes = bytesOf(row);
        if (!handleRow(row, n) || m_result.end != TransferResult::End::Done)
            return;
        (m_result.copied > copiedBefore ? m_bytes.copied : m_bytes.passed) += m_songBytes;
        if (m_hooks.progress)
            m_hooks.progress->showBytes(m_bytes);
    }
}

// False when Cancel ends the run before this row.
bool TransferRun::handleRow(const SongRow& row, int n)
{
    const QString destination = m_names->destination(row.songIndex);
    if (destination.isEmpty()) {
        ++m_result.skipped;
        return true;
    }
    if (m_hooks.cancelRequested && m_hooks.cancelRequested()) {
        m_result.end = TransferResult::End::Cancelled;
        return false;
    }

    Song song;
    song.index = row.songIndex;
    song.CurrentTitle = row.Title;
    OutputPath::ensureValidFileString(song.CurrentTitle, false);
    const QString filePath = m_names->filePath(row.songIndex);
    song.FolderForLog = OutputPath::buildFilePath(row, m_request.pattern, m_outputFolder, m_uiText[Text::Unknown],
                                                  OutputPath::sourceExtension(row.SourcePath))
                            .FolderForLog;
    song.destination = destination;
    song.sourceText = m_request.IPodDrive + row.SourcePath;
    song.sourceFile = IPodPath::resolve(m_request.IPodDrive, row.SourcePath);
    song.label = row.Artist + QStringLiteral(" - ") + row.Title + QStringLiteral(" [") + song.sourceText + u']';
    log(QStringLiteral("FilePath(output1): ") + filePath);

    const bool inside = OutputPath::isInsideFolder(song.destination, m_outputFolder);
    if (!inside)
        report({systemMessage(std::errc::permission_denied), TransferRoutine::Activate, kFolderStatement, song.label});
    else if (!FolderMaker::folderExists(OutputPath::parentOf(filePath)))
        for (TransferFailure failure : FolderMaker::makeFolderPath(filePath)) {
            failure.song = song.label;
            report(failure);
        }

    if (m_hooks.progress) {
        m_hooks.progress->showStage(m_uiText[Text::CopyingNofM].arg(n).arg(m_result.total));
        m_hooks.progress->showCurrentFile(row.Artist + QStringLiteral(" - ") + row.Title);
    }
    log(QStringLiteral("FinalPath(4): ") + song.sourceText + QStringLiteral(" : ") + song.destination);
    yield();

    const int failedBefore = m_result.failed;
    if (!inside)
        ++m_result.failed;
    else if (m_placed.contains(song.index))
        placed(song); // listed twice: the run has already put this song there
    else if (IPodPath::fileExists(OutputPath::toFileSystemPath(song.destination)))
        settleExisting(song);
    else
        copySong(song, kFreeDestination);
    if (m_result.failed > failedBefore)
        m_failed.insert(song.index);
    if (m_result.end != TransferResult::End::Done)
        return false;

    yield();
    yield();
    if (m_hooks.progress)
        m_hooks.progress->showBar(n, m_result.total);
    return true;
}

void TransferRun::settleExisting(const Song& song)
{
    if (m_hooks.unattendedOptions) {
        const UnattendedOptions options = m_hooks.unattendedOptions();
        if (options.unattended && options.choice != ConflictPolicy::Ask)
            m_policy = options.choice;
    }
    if (m_policy == ConflictPolicy::Overwrite) {
        copySong(song, kOverwritePolicy);
        return;
    }
    if (m_policy == ConflictPolicy::Skip) {
        ++m_result.skipped;
        placed(song);
        return;
    }

    const ExistingFileAnswer answer =
        m_hooks.prompt ? m_hooks.prompt->askExisting(OutputPath::fileNameOf(song.destination)) : ExistingFileAnswer::No;
    yield();
    switch (answer) {
    case ExistingFileAnswer::Yes:
        copySong(song, kAnswerYes);
        break;
    case ExistingFileAnswer::YesAll:
        m_policy = ConflictPolicy::Overwrite;
        copySong(song, kAnswerYesAll);
        break;
    case ExistingFileAnswer::NoAll:
        m_policy = ConflictPolicy::Skip;
        ++m_result.skipped;
        placed(song);
        break;
    case ExistingFileAnswer::No:
        ++m_result.skipped;
        placed(song);
        break;
    }
}

void TransferRun::copySong(const Song& song, const TransferCopyStep& step)
{
    const QString destination = OutputPath::toFileSystemPath(song.destination);
    const bool refused = step.removeStatement != 0 && isReadOnly(destination);
    if (refused)
        report(
            {systemMessage(std::errc::permission_denied), TransferRoutine::Activate, step.removeStatement, song.label});
    logSteps(song, step);
    if (refused) {
        ++m_result.failed;
        return;
    }

    const CopyOutcome outcome =
        song.sourceFile.isEmpty()
            ? CopyOutcome{CopyOutcome::End::Failed, systemMessage(std::errc::permission_denied), {}}
            : copier().copy(song.sourceFile, destination);
    switch (outcome.end) {
    case CopyOutcome::End::Stopped:
        m_result.end = TransferResult::End::Cancelled;
        return;
    case CopyOutcome::End::Failed:
        copyFailed({outcome.failure, TransferRoutine::Activate, step.copyStatement, song.label});
        return;
    case CopyOutcome::End::Copied:
        break;
    }
    ++m_result.copied;
    if (!outcome.timeNotKept.isEmpty())
        log(QStringLiteral("Modification time not kept = [") + song.destination + QStringLiteral("] ")
            + outcome.timeNotKept);
    placed(song);
}

// The song's file is at its destination: the playlist lists it.
void TransferRun::placed(const Song& song)
{
    m_placed.insert(song.index);
    m_playlist.ExportPlaylist(song.CurrentTitle, song.destination);
}

// A copy that fails because the iPod has gone ends the run with one message,
// instead of one failure for every song left.
void TransferRun::copyFailed(const TransferFailure& failure)
{
    ++m_result.failed;
    if (iPodPresent()) {
        report(failure);
        return;
    }
    m_result.end = TransferResult::End::Disconnected;
    if (m_hooks.progress)
        m_hooks.progress->showStage(m_uiText[Text::ErrorsOccurred]);
    if (m_hooks.messages)
        m_hooks.messages->showNotice(m_uiText[Text::IPodDisconnected].arg(m_result.copied));
}

bool TransferRun::iPodPresent() const
{
    return !IPodPath::databaseFile(m_request.IPodDrive).isEmpty();
}

void TransferRun::writeAllPlaylists()
{
    if (!m_request.exportAllPlaylists)
        return;
    log(QStringLiteral("Write every playlist"));
    reportAll(AllPlaylistsExport(m_request.songTable, *m_names, m_outputFolder, m_failed - m_placed)
                  .write(m_request.playlistTable));
}

void TransferRun::finish(const QString& startTime)
{
    if (!m_hooks.progress)
        return;
    m_hooks.progress->showCurrentFile(m_uiText[Text::TransferStarted] + u' ' + startTime + QStringLiteral(" - ")
                                      + m_uiText[Text::Completed] + QStringLiteral(": ") + nowText());
    m_hooks.progress->showBar(10, 10);
    m_hooks.progress->showStage(m_result.failed > 0 ? m_uiText[Text::ErrorsOccurred]
                                                    : m_uiText[Text::TransferSucceeded]);
}

// A copier that shows the song's bytes growing chunk by chunk.
FileCopier TransferRun::copier() const
{
    FileCopier copier(m_hooks.yield, m_hooks.cancelRequested);
    copier.setSources(m_hooks.sources);
    copier.setSkipCheck(m_hooks.skipRequested, m_uiText[Text::SkippedNoAnswer]);
    if (m_hooks.progress) {
        copier.setWrittenListener([this](qint64 written) {
            TransferBytes shown = m_bytes;
            shown.copied += std::min(written, m_songBytes);
            m_hooks.progress->showBytes(shown);
        });
    }
    return copier;
}

void TransferRun::log(const QString& text)
{
    if (const auto failure = m_log.write(text))
        report(*failure);
}

// The source test only chooses the line: the copy is tried either way.
void TransferRun::logSteps(const Song& song, const TransferCopyStep& step)
{
    if (IPodPath::fileExists(song.sourceFile))
        log(QLatin1String(step.sourceFound) + QStringLiteral(" Source file exist on iPod = [") + song.sourceText
            + u']');
    else
        log(QLatin1String(step.sourceMissing) + QStringLiteral(" *** Source file does not exist on iPod = [")
            + song.sourceText + u']');
    if (!step.folderFound)
        return;
    if (FolderMaker::folderExists(song.FolderForLog))
        log(QLatin1String(step.folderFound) + QStringLiteral(" Destination folder exists = [") + song.FolderForLog
            + u']');
    else
        log(QLatin1String(step.folderMissing) + QStringLiteral(" *** Destination folder does not exist = [")
            + song.FolderForLog + u']');
}

// Unattended runs collect failures for the end instead of stopping on them.
void TransferRun::report(const TransferFailure& failure)
{
    if (unattended())
        m_result.collectedFailures.append(failure.message());
    else if (m_hooks.messages)
        m_hooks.messages->showFailure(failure.message());
}

void TransferRun::reportAll(const QList<TransferFailure>& failures)
{
    for (const TransferFailure& failure : failures)
        report(failure);
}

void TransferRun::yield()
{
    if (m_hooks.yield)
        m_hooks.yield();
}

bool TransferRun::unattended() const
{
    return m_hooks.unattendedOptions && m_hooks.unattendedOptions().unattended;
}
