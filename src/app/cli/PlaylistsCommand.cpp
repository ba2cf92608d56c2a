#include "PlaylistsCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "TabbedLines.h"

QList<QCommandLineOption> PlaylistsCommand::options() const
{
    return {CliRoot::fromFilesOption(), CliRoot::verboseOption(), CliRoot::mapOption()};
}

int PlaylistsCommand::run(const CliArgs& args, QTextStream& out, QTextStream& err)
{
    CliRoot root;
    Library library;
    // The entries are counted, not listed: no song records are built.
    if (!loadRoot(args, root, library, err, DatabaseLoad::Tables::PlaylistsOnly))
        return kFailure;
    TabbedLines::Writer lines(out);
    lines.line({QStringLiteral("Index"), QStringLiteral("Name"), QStringLiteral("Entries")});
    for (qsizetype i = 0; i < library.PlaylistCount(); ++i) {
        const DevicePlaylist& playlist = library.PlaylistTable[i];
        lines.line({QString::number(i), playlist.PlayListName, QString::number(playlist.Songs.ListCount())});
    }
    return kSuccess;
}
