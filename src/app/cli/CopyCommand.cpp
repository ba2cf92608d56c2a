#include "CopyCommand.h"

#include "AnswerInput.h"
#include "CliArgs.h"
#include "CliRoot.h"
#include "CliTerminal.h"
#include "StopSignals.h"
#include "TerminalTransferHost.h"
#include "library/IPodVolume.h"
#include "library/SongIndex.h"
#include "library/TrimBlanks.h"
#include "settings/ProgramFolder.h"
#include "transfer/ArtworkCovers.h"
#include "transfer/OutputFolderCheck.h"
#include "transfer/OutputPath.h"
#include "transfer/PatternTokens.h"
#include "transfer/TransferRun.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

constexpr int kStallCheckMs = 250;

// The run reads the iPod on a worker thread, so that this thread can keep
// the terminal's waiting line counting while a read hangs. A stop request
// reaches the worker's reads; this thread no longer takes it.
TransferResult runOnWorker(TransferRun& transfer, TerminalTransferHost& host)
{
    TransferResult result;
    const std::unique_ptr<QThread> worker(QThread::create([&transfer, &result] { result = transfer.run(); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer stall;
    stall.setInterval(kStallCheckMs);
    QObject::connect(&stall, &QTimer::timeout, &loop, [&host] { host.watchStall(); });
    stall.start();
    worker->start();
    StopSignals::leaveToOtherThreads();
    loop.exec();
    worker->wait();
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
    bool m3u = false;
    bool allPlaylists = false;
    SongDetailsOptions details{SongTags::Keep, true, true};
    bool keepDamaged = true;
};

// A yes|no option; false with a reason for another value.
bool readSwitch(const CliArgs& args, const QString& name, bool* value, QString* error)
{
    if (!args.isSet(name))
        return true;
    const QString text = args.value(name);
    if (text != u"yes" && text != u"no") {
        *error = QStringLiteral("--%1 is yes or no, not %2").arg(name, text);
        return false;
    }
    *value = text == u"yes";
    return true;
}

bool readDetails(const CliArgs& args, SongDetailsOptions& details, QString* error)
{
    if (args.isSet(QStringLiteral("tags"))) {
        const QString tags = args.value(QStringLiteral("tags"));
        if (tags != u"keep" && tags != u"ipod") {
            *error = QStringLiteral("--tags is keep or ipod, not %1").arg(tags);
            return false;
        }
        details.tags = tags == u"ipod" ? SongTags::IPod : SongTags::Keep;
    }
    return readSwitch(args, QStringLiteral("library-csv"), &details.libraryCsv, error)
           && readSwitch(args, QStringLiteral("cover-jpg"), &details.coverJpg, error);
}

// Reads this command's options from the parsed arguments; false with a
// reason for a bad value.
bool readOptions(const CliArgs& args, CopyOptions& options, QString* error)
{
    options.out = args.value(QStringLiteral("out"));
    options.pattern = args.value(QStringLiteral("pattern"));
    options.m3u = args.isSet(QStringLiteral("m3u"));
    options.allPlaylists = args.isSet(QStringLiteral("all-playlists"));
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
    if (!readDetails(args, options.details, error))
        return false;
    if (args.isSet(QStringLiteral("keep-damaged"))) {
        const QString keep = args.value(QStringLiteral("keep-damaged"));
        if (keep != u"yes" && keep != u"no") {
            *error = QStringLiteral("--keep-damaged is yes or no, not %1").arg(keep);
            return false;
        }
        options.keepDamaged = keep == u"yes";
    }
    if (!args.isSet(QStringLiteral("out")) || trimBlanks(options.out).isEmpty()) {
        *error = QStringLiteral("--out needs the output folder");
        return false;
    }
    if (trimBlanks(options.pattern).isEmpty()) {
        *error = QStringLiteral("--pattern is empty: give a file-name pattern, for example %a\\%b\\%t");
        return false;
    }
    if (options.playlist && options.search) {
        *error = QStringLiteral("--playlist and --search cannot be combined");
        return false;
    }
    return true;
}

// The rows the song list would show: a playlist in entry order, or every
// song whose title, artist, album or genre holds the search text.
QList<qsizetype> listedSongs(const Library& library, const CopyOptions& options)
{
    if (options.search) {
        const QString text = options.search->toLower();
        QList<qsizetype> found;
        for (qsizetype i = 0; i < library.SongCount; ++i) {
            const SongRecord& song = library.SongTable[i];
            if (song.Title.toLower().contains(text) || song.Artist.toLower().contains(text)
                || song.Album.toLower().contains(text) || song.Genre.toLower().contains(text))
                found.append(i);
        }
        return found;
    }
    return SongIndex(library.SongTable).songsOf(library.PlaylistTable[options.playlist.value_or(0)]);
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
    return {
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
        {QStringLiteral("m3u"), QStringLiteral("Also writes an .m3u playlist of the copied songs.")},
        {QStringLiteral("all-playlists"),
         QStringLiteral("Also writes every playlist of the iPod as an .m3u8 file of the songs in the output "
                        "folder.")},
        {QStringLiteral("tags"),
         QStringLiteral("Song details in the copies: keep (the files exactly as on the iPod, the default) or ipod "
                        "(the iPod's titles, numbers, rating, play count and cover written into the copies)."),
         QStringLiteral("keep|ipod")},
        {QStringLiteral("library-csv"),
         QStringLiteral("Writes library.csv with every copied song's path and details into the output folder "
                        "(default yes)."),
         QStringLiteral("yes|no")},
        {QStringLiteral("cover-jpg"),
         QStringLiteral("Writes the iPod's cover as cover.jpg into each album folder (default yes)."),
         QStringLiteral("yes|no")},
        {QStringLiteral("keep-damaged"),
         QStringLiteral("Keeps a song whose parts stay unreadable as \"NAME (damaged).EXT\", the unreadable "
                        "parts zeroed (default yes)."),
         QStringLiteral("yes|no"), QStringLiteral("yes")},
        CliRoot::fromFilesOption(),
        CliRoot::mapOption(),
        {QStringLiteral("verbose"),
         QStringLiteral("Says \"copying: ARTIST - TITLE\" as each song's first bytes are written; with --from-files, "
                        "also names every file that is left out and says why.")},
    };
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
    if (library.PlaylistCount() == 0 || options.playlist.value_or(0) >= library.PlaylistCount()) {
        err << "zopra-cli " << name() << ": no playlist " << options.playlist.value_or(0) << " (the database has "
            << library.PlaylistCount() << ")\n";
        return kFailure;
    }
    // The playlist lists absolute paths, so a relative folder is resolved here.
    const QString outputFolder = QFileInfo(trimBlanks(options.out)).absoluteFilePath();
    if (OutputFolderCheck::isInsideIPod(outputFolder, root.iPodRoot())) {
        reportFailure(err, QStringLiteral("the output folder %1 lies inside the iPod (%2): Zopra never writes onto "
                                          "the iPod")
                               .arg(QDir::toNativeSeparators(outputFolder), QDir::toNativeSeparators(root.iPodRoot())));
        return kFailure;
    }

    TransferRequest request;
    QSet<qint32> unlisted = options.only.value_or(QSet<qint32>());
    for (qsizetype index : listedSongs(library, options)) {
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
    request.exportPlaylist = options.m3u;
    request.playlistBoxText = library.PlaylistTable[options.playlist.value_or(0)].PlayListName;
    request.exportAllPlaylists = options.allPlaylists;
    request.playlistTable = library.PlaylistTable;
    request.IPodDrive = root.iPodRoot();
    request.details = options.details;
    // Songs read from their own tags have no other details to write.
    if (parsed.isSet(QStringLiteral("from-files")))
        request.details.tags = SongTags::Keep;
    request.keepDamaged = options.keepDamaged;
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
    for (const QString& failure : result.collectedFailures)
        host.showFailure(failure);
    out << "copied " << result.copied << ", skipped " << result.skipped << ", failed " << result.failed << '\n';
    if (StopSignals::exitCode() != 0)
        return StopSignals::exitCode();
    const bool anyFailed = result.failed > 0 || result.filesNotWritten > 0 || result.notOnDisk;
    return anyFailed || result.end == TransferResult::End::Disconnected ? kCopyFailed : kSuccess;
}
