#include "PlaylistsCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "TabbedLines.h"

QList<QCommandLineOption> PlaylistsCommand::options() const
{
    return {CliRoot::fromFilesOption(), CliRoot::verboseOption(),
            CliRoot::unlistedOption(QStringLiteral("default skip")), CliRoot::mapOption()};
}

int PlaylistsCommand::run(const CliArgs& args, QTextStream& out, QTextStream& err)
{
    bool addUnlisted = false;
    QString error;
    if (!CliRoot::addsUnlisted(args, false, &addUnlisted, &error)) {
        reportFailure(err, error);
        return kFailure;
    }
    CliRoot root;
    Library library;
    // The entries are counted, not listed: no song records are built, unless
    // the songs the database names must be known.
    if (!loadRoot(args, root, library, err,
                  addUnlisted ? DatabaseLoad::Tables::SongsAndPlaylists : DatabaseLoad::Tables::PlaylistsOnly))
        return kFailure;
    if (addUnlisted)
        root.addUnlisted(library, args.isSet(QStringLiteral("verbose")), err);
    TabbedLines::Writer lines(out);
    lines.line({QStringLiteral("Index"), QStringLiteral("Name"), QStringLiteral("Entries")});
    for (qsizetype i = 0; i < library.PlaylistCount(); ++i) {
        const DevicePlaylist& playlist = library.PlaylistTable[i];
        lines.line({QString::number(i), playlist.PlayListName, QString::number(playlist.Songs.ListCount())});
    }
    return kSuccess;
}
