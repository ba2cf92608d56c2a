#include "transfer/TransferRun.h"

#include "library/TrimBlanks.h"
#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/AllPlaylistsExport.h"
#include "transfer/OutputPath.h"
#include "transfer/PlacedSongs.h"
#include "transfer/TransferContext.h"
#include "transfer/TransferMessages.h"
#include "transfer/TransferProgress.h"
#include "transfer/TransferRetryPass.h"
#include "transfer/TransferSongStep.h"
#include "transfer/VolumeFlush.h"

#include <QFileInfo>
#include <QTime>

#include <exception>

namespace {

QString nowText()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

TransferRun::TransferRun(TransferRequest request, const UiText& uiText, DebugLog log, TransferHooks hooks)
{
    request.pattern = request.pattern.toLower();
    m_context = std::make_unique<TransferContext>(std::move(request), uiText, std::move(log), std::move(hooks));
}

TransferRun::~TransferRun() = default;

QString TransferRun::OutputFolder() const
{
    return m_context->outputFolder;
}

TransferResult TransferRun::run()
{
    TransferContext& c = *m_context;
    c.result = {};
    c.policy = ConflictPolicy::Ask;
    c.log(QStringLiteral("** Starting Copy Routine ***"));
    startPlaylist();

    const QString rawFolder = trimBlanks(c.request.outputFolderText);
    if (rawFolder.isEmpty()) {
        if (c.hooks.messages)
            c.hooks.messages->showNotice(c.uiText[Text::FolderMissing]);
        c.result.end = TransferResult::End::NoOutputFolder;
        return c.result;
    }
    c.log(QStringLiteral("Output folder (raw): ") + rawFolder);
    c.outputFolder = OutputPath::prepareOutputFolder(c.request.outputFolderText);
    while (c.request.IPodDrive.endsWith(u'\\') || c.request.IPodDrive.endsWith(u'/'))
        c.request.IPodDrive.chop(1);
    c.log(QStringLiteral("Output folder (processed): ") + c.outputFolder);
    c.names.emplace(c.request.songTable, c.request.pattern, c.outputFolder, c.uiText[Text::Unknown]);
    c.details.emplace(c.request.details, c.request.covers, c.outputFolder, [&c](const QString& line) { c.log(line); });
    c.playlist.reserveIn(*c.names);
    c.libraryCsv = c.request.details.libraryCsv
                       ? LibraryCsv(c.outputFolder, c.names->reserveFile(LibraryCsv::kName, LibraryCsv::kExtension))
                       : LibraryCsv();
    c.placed.clear();
    c.failed.clear();
    c.setAside.clear();
    c.cleanedFolders.clear();

    c.bytes = {};
    for (const SongRow& row : std::as_const(c.request.rows)) {
        c.result.total += row.ticked ? 1 : 0;
        c.bytes.total += row.ticked ? row.countedBytes() : 0;
    }
    if (c.hooks.progress)
        c.hooks.progress->showBytes(c.bytes);
    const QString startTime = nowText();
    c.log(QStringLiteral("*** Starting Copy Routine ***"));
    c.log(QStringLiteral("============================="));

    walkRows();
    if (c.running())
        TransferRetryPass(c).run();
    writeLists();
    flushToDisk();
    if (c.running())
        finish(startTime);
    else if (c.result.end == TransferResult::End::Disconnected && c.hooks.progress)
        c.hooks.progress->showStage(c.uiText[Text::ErrorsOccurred]);
    return c.result;
}

// The playlist goes into the run's output folder, beside the songs; without
// an output folder the run stops right after, so nothing is written then.
void TransferRun::startPlaylist()
{
    TransferContext& c = *m_context;
    c.log(QStringLiteral("Build PlayLists: STARTING"));
    c.playlist = PlaylistExport();
    if (c.request.exportPlaylist) {
        if (!trimBlanks(c.request.outputFolderText).isEmpty())
            c.playlist = PlaylistExport(PlaylistExport::playlistPath(
                OutputPath::prepareOutputFolder(c.request.outputFolderText), c.request.playlistBoxText));
        c.log(QStringLiteral("Build PlayLists: Built"));
    } else {
        c.log(QStringLiteral("Build PlayLists: Not Selected"));
    }
    c.log(QStringLiteral("Build PlayLists: FINISHED"));
}

void TransferRun::walkRows()
{
    TransferContext& c = *m_context;
    int n = 0;
    for (const SongRow& row : std::as_const(c.request.rows)) {
        if (!row.ticked)
            continue;
        ++n;
        const int copiedBefore = c.result.copied;
        const qsizetype setAsideBefore = c.setAside.size();
        handleRow(row, n);
        if (!c.running())
            return;
        // A song set aside counts its bytes in the second pass.
        if (c.setAside.size() == setAsideBefore)
            (c.result.copied > copiedBefore ? c.bytes.copied : c.bytes.passed) += row.countedBytes();
        c.showBytes();
    }
}

// No exception from one song's work escapes that song: it fails, named.
void TransferRun::handleRow(const SongRow& row, int n)
{
    TransferContext& c = *m_context;
    try {
        TransferSongStep(c).handle(row, n);
    } catch (const std::exception& error) {
        c.songFailed({QString::fromLocal8Bit(error.what()), TransferRoutine::Activate, 0,
                      TransferSongStep::labelOf(row, c.request.IPodDrive)},
                     row.songIndex);
    }
}

// The run's playlist, library.csv and every playlist of the iPod list what
// is in the output folder now, in their own order: the first two the list's
// songs in list order (a song copied in the second pass or by an earlier run
// keeps its place), each file once in library.csv.
void TransferRun::writeLists()
{
    TransferContext& c = *m_context;
    const PlacedSongs placed(*c.names, c.outputFolder, c.failed - c.placed);
    if (c.playlist.enabled() || c.libraryCsv.enabled()) {
        for (const SongRow& row : std::as_const(c.request.rows)) {
            c.libraryCsv.claim(c.names->destination(row.songIndex));
            c.libraryCsv.claim(c.names->damagedDestination(row.songIndex));
            const PlacedSongs::Place place = placed.placeOf(row.songIndex);
            if (place.path.isEmpty())
                continue;
            c.playlist.ExportPlaylist(TransferSongStep::currentTitleOf(row), place.path);
            c.libraryCsv.add(place.path, c.request.songTable.value(row.songIndex), place.damaged);
        }
    }
    c.reportNotWritten(c.playlist.write());
    c.reportNotWritten(c.libraryCsv.write());
    if (!c.request.exportAllPlaylists)
        return;
    c.log(QStringLiteral("Write every playlist"));
    c.reportNotWritten(
        AllPlaylistsExport(c.request.songTable, *c.names, placed, c.outputFolder).write(c.request.playlistTable));
}

// The copies were named as soon as they were written; only now are they all
// on the disk, also after a stop.
void TransferRun::flushToDisk()
{
    TransferContext& c = *m_context;
    const QString folder = OutputPath::toFileSystemPath(c.outputFolder);
    if (!QFileInfo(folder).isDir())
        return;
    // After a stop the host's own line stays; the flush is short then.
    if (c.running() && c.hooks.progress)
        c.hooks.progress->showStage(c.uiText[Text::WritingToDisk]);
    QString error;
    if (VolumeFlush::flush(folder, &error))
        return;
    c.result.notOnDisk = true;
    c.log(QStringLiteral("Flush failed = [") + c.outputFolder + QStringLiteral("] ") + error);
    c.report({error, TransferRoutine::Activate, 0, {}});
}

void TransferRun::finish(const QString& startTime)
{
    TransferContext& c = *m_context;
    if (!c.hooks.progress)
        return;
    c.hooks.progress->showCurrentFile(c.uiText[Text::TransferStarted] + u' ' + startTime + QStringLiteral(" - ")
                                      + c.uiText[Text::Completed] + QStringLiteral(": ") + nowText());
    c.hooks.progress->showStage(c.result.failed > 0 || c.result.damaged > 0 || c.result.filesNotWritten > 0
                                        || c.result.notOnDisk
                                    ? c.uiText[Text::ErrorsOccurred]
                                    : c.uiText[Text::TransferSucceeded]);
}
