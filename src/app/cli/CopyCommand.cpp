#include "CopyCommand.h"

#include "AnswerInput.h"
#include "CliArgs.h"
#include "CliRoot.h"
#include "CliTerminal.h"
#include "StopSignals.h"
#include "TerminalTransferHost.h"
#include "application/CopyRefusals.h"
#include "application/IPodApplication.h"
#include "application/SongListing.h"
#include "library/IPodVolume.h"
#include "library/TrimBlanks.h"
#include "settings/ProgramFolder.h"
#include "settings/TextId.h"
#include "transfer/ArtworkCovers.h"
#include "transfer/CopySwitches.h"
#include "transfer/OutputPath.h"
#include "transfer/PatternTokens.h"
#include "transfer/TransferRun.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

constexpr int kStallCheckMs = 250;

// The run reads the iPod on the application's worker, as the window's runs
// do, so that this thread can keep the terminal's waiting line counting while
// a read hangs. A stop request reaches the worker's reads; this thread no
// longer takes it.
TransferResult runOnWorker(TransferRun& transfer, TerminalTransferHost& host)
{
    TransferResult result;
    IPodApplication application;
    QEventLoop loop;
    application.ask<bool>(
        [&transfer, &result] {
            result = transfer.run();
            return true;
        },
        [&loop](bool) { loop.quit(); });
    QTimer stall;
    stall.setInterval(kStallCheckMs);
    // After a stop request nothing waits for the iPod any more: the read in
    // hand ends the run when it returns.
    QObject::connect(&stall, &QTimer::timeout, &loop, [&host, &stall] {
        if (StopSignals::exitCode() == 0)
            return host.watchStall();
        stall.stop();
        host.endProgress();
    });
    stall.start();
    StopSignals::leaveToOtherThreads();
    loop.exec();
    return result;
}

struct CopyOptions
{
    QString out;
    QString pattern;
    std::optional<qsizetype> playlist;
    std::optional<QString> search;
    std::optional<QSet<qint32>> only;
    QString existing;
    SongTags tags = SongTags::Keep;
    CopySwitches::Values switches = CopySwitches::defaults();
    bool addUnlisted = false;
};

// A switch as given: a flag turns it on, a yes|no option sets it; false with
// a reason for another value.
bool readSwitch(const CliArgs& args, const CopySwitches::Switch& row, bool* value, QString* error)
{
    const QString name = QLatin1String(row.cliName);
    if (!args.isSet(name))
        return true;
    if (row.cliForm == CopySwitches::CliForm::Flag) {
        *value = true;
        return true;
    }
    const QString text = args.value(name);
    if (text != u"yes" && text != u"no") {
        *error = QStringLiteral("--%1 is yes or no, not %2").arg(name, text);
        return false;
    }
    *value = text == u"yes";
    return true;
}

bool readSwitches(const CliArgs& args, CopySwitches::Values& values, QString* error)
{
    for (const CopySwitches::Switch& row : CopySwitches::kSwitches) {
        if (!readSwitch(args, row, &values[row.id], error))
            return false;
    }
    return true;
}

bool readTags(const CliArgs& args, SongTags& tags, QString* error)
{
    if (!args.isSet(QStringLiteral("tags")))
        return true;
    const QString value = args.value(QStringLiteral("tags"));
    if (value != u"keep" && value != u"ipod") {
        *error = QStringLiteral("--tags is keep or ipod, not %1").arg(value);
        return false;
    }
    tags = value == u"ipod" ? SongTags::IPod : SongTags::Keep;
    return true;
}

// Reads this command's options from the parsed arguments; false with a
// reason for a bad value.
bool readOptions(const CliArgs& args, CopyOptions& options, QString* error)
{
    options.out = args.value(QStringLiteral("out"));
    options.pattern = args.value(QStringLiteral("pattern"));
    if (args.isSet(QStringLiteral("playlist"))) {
        const QString value = args.value(QStringLiteral("playlist"));
        bool ok = false;
        options.playlist = value.toLongLong(&ok);
        if (!ok || *options.playlist < 0) {
            *error = QStringLiteral("--playlist needs a playlist number, not %1").arg(value);
            return false;
        }
    }
    if (args.isSet(QStringLiteral("search")))
        options.search = args.value(QStringLiteral("search"));
    if (args.isSet(QStringLiteral("only"))) {
        const QString value = args.value(QStringLiteral("only"));
        QSet<qint32> ids;
        for (const QString& id : value.split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            ids.insert(id.trimmed().toInt(&ok));
            if (!ok) {
                *error = QStringLiteral("--only needs track ids separated by commas, not %1").arg(value);
                return false;
            }
        }
        if (ids.isEmpty()) {
            *error = QStringLiteral("--only needs at least one track id");
            return false;
        }
        options.only = ids;
    }
    if (args.isSet(QStringLiteral("existing"))) {
        options.existing = args.value(QStringLiteral("existing"));
        if (options.existing != u"ask" && options.existing != u"overwrite" && options.existing != u"skip") {
            *error = QStringLiteral("--existing is ask, overwrite or skip, not %1").arg(options.existing);
            return false;
        }
    }
    if (!readTags(args, options.tags, error) || !readSwitches(args, options.switches, error))
        return false;
    // The songs the database forgot belong to a copy of the whole iPod.
    const bool wholeIPod = !args.isSet(QStringLiteral("playlist")) && !args.isSet(QStringLiteral("search"))
                           && !args.isSet(QStringLiteral("only"));
    if (!CliRoot::addsUnlisted(args, wholeIPod, &options.addUnlisted, error))
        return false;
    if (!args.isSet(QStringLiteral("out")) || trimBlanks(options.out).isEmpty()) {
        *error = QStringLiteral("--out needs the output folder");
        return false;
    }
    if (options.playlist && options.search) {
        *error = QStringLiteral("--playlist and --search cannot be combined");
        return false;
    }
    return true;
}

// The rows the song list would show, by the window's own rule: a playlist
// in entry order, or the songs the search finds.
QList<qsizetype> listedSongs(const Library& library, const CopyOptions& options)
{
    if (options.search)
        return SongListing::search(library, *options.search);
    return SongListing::playlist(library, options.playlist.value_or(0));
}

UnattendedOptions unattendedFor(const QString& existing)
{
    if (existing == u"overwrite")
        return {true, ConflictPolicy::Overwrite};
    if (existing == u"skip")
        return {true, ConflictPolicy::Skip};
    return {};
}

} // namespace

QList<QCommandLineOption> CopyCommand::options() const
{
    QList<QCommandLineOption> options = {
        {QStringLiteral("out"), QStringLiteral("The output folder (required)."), QStringLiteral("DIR")},
        {QStringLiteral("pattern"),
         QStringLiteral("The file-name pattern: ") + PatternTokens::helpList()
             + QStringLiteral(", \\ or / for a sub-folder (default %a\\%b\\%t)."),
         QStringLiteral("P"), QStringLiteral("%a\\%b\\%t")},
        {QStringLiteral("playlist"),
         QStringLiteral("Copies the songs of playlist N (numbered as playlists lists them) instead of the master "
                        "playlist."),
         QStringLiteral("N")},
        {QStringLiteral("search"), QStringLiteral("Copies the songs whose title, artist, album or genre holds TEXT."),
         QStringLiteral("TEXT")},
        {QStringLiteral("only"), QStringLiteral("Copies only the songs of the chosen list with these track ids."),
         QStringLiteral("ID,ID...")},
        {QStringLiteral("existing"),
         QStringLiteral("What to do with a file that already exists: ask, overwrite or skip (default ask on a "
                        "terminal, else skip)."),
         QStringLiteral("ask|overwrite|skip")},
        {QStringLiteral("tags"),
         QStringLiteral("Song details in the copies: keep (the files exactly as on the iPod, the default) or ipod "
                        "(the iPod's titles, numbers, rating, play count and cover written into the copies)."),
         QStringLiteral("keep|ipod")},
    };
    for (const CopySwitches::Switch& row : CopySwitches::kSwitches) {
        const QString name = QLatin1String(row.cliName);
        const QString help = QString::fromUtf8(row.cliHelp);
        options.append(row.cliForm == CopySwitches::CliForm::Flag
                           ? QCommandLineOption(name, help)
                           : QCommandLineOption(name, help, QStringLiteral("yes|no")));
    }
    options.append(CliRoot::unlistedOption(QStringLiteral("default add when no --playlist, --search or --only is given")));
    options.append(CliRoot::fromFilesOption());
    options.append(CliRoot::mapOption());
    options.append(QCommandLineOption(
        QStringLiteral("verbose"), QStringLiteral("Says \"copying: ARTIST - TITLE\" as each song's first bytes are "
                                                  "written; with --from-files, also names every file that is left out "
                                                  "and says why.")));
    return options;
}

int CopyCommand::run(const CliArgs& parsed, QTextStream& out, QTextStream& err)
{
    CopyOptions options;
    CliRoot root;
    Library library;
    QString error;
    if (!readOptions(parsed, options, &error) || !root.open(parsed, library, err, &error)) {
        reportFailure(err, error);
        return kFailure;
    }
    if (options.addUnlisted)
        root.addUnlisted(library, parsed.isSet(QStringLiteral("verbose")), err);
    if (library.PlaylistCount() == 0 || options.playlist.value_or(0) >= library.PlaylistCount()) {
        err << "zopra-cli " << name() << ": no playlist " << options.playlist.value_or(0) << " (the database has "
            << library.PlaylistCount() << ")\n";
        return kFailure;
    }
    // The playlist lists absolute paths, so a relative folder is resolved here.
    const QString outputFolder = QFileInfo(trimBlanks(options.out)).absoluteFilePath();
    const QList<qsizetype> listed = listedSongs(library, options);
    if (const std::optional<CopyRefusal> refusal =
            CopyRefusals::check({outputFolder, options.pattern, root.iPodRoot(), listed.size()})) {
        reportFailure(err, refusal->message(parsed.uiText()));
        // A search of nothing is an answer, not a mistake in the command.
        return refusal->text == Text::NoSongMatches ? kCopyFailed : kFailure;
    }

    TransferRequest request;
    QSet<qint32> unlisted = options.only.value_or(QSet<qint32>());
    for (qsizetype index : listed) {
        const SongRecord& song = library.SongTable[index];
        SongRow row = SongRow::fromRecord(song);
        row.songIndex = index;
        row.ticked = !options.only || options.only->contains(song.TrackId);
        // In an image the song is read by its path on the iPod's volume.
        if (root.volume() && row.SourceFile.isEmpty())
            row.SourceFile = row.SourcePath;
        unlisted.remove(song.TrackId);
        request.rows.append(row);
    }
    if (!unlisted.isEmpty()) {
        err << "zopra-cli " << name() << ": track id " << *unlisted.cbegin() << " is not in the chosen list\n";
        return kFailure;
    }
    request.outputFolderText = outputFolder;
    request.songTable = library.SongTable;
    request.pattern = options.pattern;
    request.playlistBoxText = library.PlaylistTable[options.playlist.value_or(0)].PlayListName;
    request.playlistTable = library.PlaylistTable;
    request.IPodDrive = root.iPodRoot();
    CopySwitches::putInto(options.switches, request);
    // Songs read from their own tags have no other details to write.
    request.details.tags = parsed.isSet(QStringLiteral("from-files")) ? SongTags::Keep : options.tags;
    request.covers = root.volume() ? std::make_shared<ArtworkCovers>(root.volume())
                                   : std::make_shared<ArtworkCovers>(request.IPodDrive);

    AnswerInput answers;
    QTextStream input(&answers);
    const bool interactive = CliTerminal::isTerminal(stdin);
    const QString existing =
        options.existing.isEmpty() ? (interactive ? QStringLiteral("ask") : QStringLiteral("skip")) : options.existing;
    TerminalTransferHost host(parsed.uiText(), input, err, CliTerminal::isTerminal(stderr));
    host.setListCopies(parsed.isSet(QStringLiteral("verbose")));
    TransferHooks hooks;
    hooks.progress = &host;
    hooks.prompt = &host;
    hooks.messages = &host;
    hooks.unattendedOptions = [existing] { return unattendedFor(existing); };
    hooks.cancelRequested = [] { return StopSignals::exitCode() != 0; };
    hooks.sources = root.volume().get();
    StopSignals::watch();

    TransferRun transfer(request, parsed.uiText(), DebugLog(ProgramFolder::current()), hooks);
    const TransferResult result = runOnWorker(transfer, host);
    StopSignals::runEnded();
    host.endProgress();
    // An attended run printed its failures as they came.
    if (unattendedFor(existing).unattended) {
        for (const QString& failure : result.collectedFailures)
            host.showFailure(failure);
    }
    out << "copied " << result.copied << ", damaged (kept) " << result.damaged << ", skipped " << result.skipped
        << ", failed " << result.failed << '\n';
    if (StopSignals::exitCode() != 0)
        return StopSignals::exitCode();
    const bool anyFailed = result.failed > 0 || result.damaged > 0 || result.filesNotWritten > 0 || result.notOnDisk;
    return anyFailed || result.end == TransferResult::End::Disconnected ? kCopyFailed : kSuccess;
}
