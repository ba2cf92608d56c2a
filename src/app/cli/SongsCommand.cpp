#include "SongsCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "TabbedLines.h"

int SongsCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    CliArgs parsed;
    CliRoot root;
    Library library;
    if (!loadRoot(args, 1, parsed, root, library, err))
        return kFailure;
    out << TabbedLines::songHeader();
    for (qsizetype i = 0; i < library.SongCount; ++i)
        out << TabbedLines::songLine(library.SongTable[i]);
    return kSuccess;
}
