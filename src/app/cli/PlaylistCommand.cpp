#include "PlaylistCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "TabbedLines.h"
#include "library/SongIndex.h"

#include <QDir>

int PlaylistCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    CliArgs parsed;
    CliRoot root;
    Library library;
    if (!loadRoot(args, 2, parsed, root, library, err))
        return kFailure;
    bool ok = false;
    const qsizetype number = parsed.positional()[1].toLongLong(&ok);
    if (!ok || number < 0 || number >= library.PlaylistCount()) {
        err << "zopra-cli " << name() << ": no playlist " << parsed.positional()[1] << " in "
            << QDir::toNativeSeparators(root.databasePath()) << " (it has " << library.PlaylistCount() << ")\n";
        return kFailure;
    }
    const SongIndex index(library.SongTable);
    out << TabbedLines::songHeader();
    for (qsizetype row : index.songsOf(library.PlaylistTable[number]))
        out << TabbedLines::songLine(library.SongTable[row]);
    return kSuccess;
}
