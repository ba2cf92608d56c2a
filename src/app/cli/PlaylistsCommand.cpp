#include "PlaylistsCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "TabbedLines.h"

int PlaylistsCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    CliArgs parsed;
    CliRoot root;
    Library library;
    QString error;
    if (!parsed.parse(args, 1, &error) || !root.resolve(parsed.positional()[0], &error)
        || !root.load(parsed.uiText(), library, &error)) {
        err << "zopra-cli " << name() << ": " << error << '\n';
        return kFailure;
    }
    out << TabbedLines::line({QStringLiteral("Index"), QStringLiteral("Name"), QStringLiteral("Entries")});
    for (qsizetype i = 0; i < library.PlaylistCount(); ++i) {
        const clsPlayList& playlist = library.PlaylistTable[i];
        out << TabbedLines::line(
            {QString::number(i), playlist.PlayListName, QString::number(playlist.Songs.ListCount())});
    }
    return kSuccess;
}
