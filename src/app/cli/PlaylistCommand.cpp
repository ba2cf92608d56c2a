#include "PlaylistCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "TabbedLines.h"
#include "library/SongIndex.h"

#include <QDir>

int PlaylistCommand::run(const CliArgs& args, QTextStream& out, QTextStream& err)
{
    CliRoot root;
    Library library;
    if (!loadRoot(args, root, library, err))
        return kFailure;
    bool ok = false;
    const qsizetype number = args.positional()[1].toLongLong(&ok);
    if (!ok || number < 0 || number >= library.PlaylistCount()) {
        err << "zopra-cli " << name() << ": no playlist " << args.positional()[1] << " in "
            << QDir::toNativeSeparators(root.databasePath()) << " (it has " << library.PlaylistCount() << ")\n";
        return kFailure;
    }
    const SongIndex index(library.SongTable);
    out << TabbedLines::songHeader();
    for (qsizetype row : index.songsOf(library.PlaylistTable[number]))
        out << TabbedLines::songLine(library.SongTable[row]);
    return kSuccess;
}
