#include "CopyCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "CliTerminal.h"
#include "StopSignals.h"
#include "TerminalTransferHost.h"
#include "library/SongIndex.h"
#include "library/TrimBlanks.h"
#include "settings/ProgramFolder.h"
#include "transfer/OutputPath.h"
#include "transfer/TransferRun.h"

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
};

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
         QStringLiteral(
             "The file-name pattern: %a artist, %b album, %t title, %g genre, %n track number, %y year, %r album "
             "artist (the artist when empty), %c composer, %d disc number, "
             "\\ for a sub-folder (default %a\\%b\\%t)."),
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
        CliRoot::fromFilesOption(),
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

    TransferRequest request;
    QSet<qint32> unlisted = options.only.value_or(QSet<qint32>());
    for (qsizetype index : listedSongs(library, options)) {
        const SongRecord& song = library.SongTable[index];
        SongRow row = SongRow::fromRecord(song);
        row.songIndex = index;
        row.ticked = !options.only || options.only->contains(song.TrackId);
        unlisted.remove(song.TrackId);
        request.rows.append(row);
    }
    if (!unlisted.isEmpty()) {
        err << "zopra-cli " << name() << ": track id " << *unlisted.cbegin() << " is not in the chosen list\n";
        return kFailure;
    }
    // The playlist lists absolute paths, so a relative folder is resolved here.
    request.outputFolderText = QFileInfo(trimBlanks(options.out)).absoluteFilePath();
    request.songTable = library.SongTable;
    request.pattern = options.pattern;
    request.exportPlaylist = options.m3u;
    request.playlistBoxText = library.PlaylistTable[options.playlist.value_or(0)].PlayListName;
    request.exportAllPlaylists = options.allPlaylists;
    request.playlistTable = library.PlaylistTable;
    request.IPodDrive = root.iPodRoot();

    QTextStream input(stdin);
    const bool interactive = CliTerminal::isTerminal(stdin);
    const QString existing =
        options.existing.isEmpty() ? (interactive ? QStringLiteral("ask") : QStringLiteral("skip")) : options.existing;
    TerminalTransferHost host(parsed.uiText(), input, err, CliTerminal::isTerminal(stderr));
    TransferHooks hooks;
    hooks.progress = &host;
    hooks.prompt = &host;
    hooks.messages = &host;
    hooks.unattendedOptions = [existing] { return unattendedFor(existing); };
    hooks.cancelRequested = [] { return StopSignals::exitCode() != 0; };
    StopSignals::watch();

    TransferRun transfer(request, parsed.uiText(), DebugLog(ProgramFolder::current()), hooks);
    const TransferResult result = runOnWorker(transfer, host);
    host.endProgress();
    for (const QString& failure : result.collectedFailures)
        host.showFailure(failure);
    out << "copied " << result.copied << ", skipped " << result.skipped << ", failed " << result.failed << '\n';
    if (StopSignals::exitCode() != 0)
        return StopSignals::exitCode();
    return result.failed > 0 || result.end == TransferResult::End::Disconnected ? kCopyFailed : kSuccess;
}
