#include "SongsCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "TabbedLines.h"

int SongsCommand::run(const CliArgs& args, QTextStream& out, QTextStream& err)
{
    CliRoot root;
    Library library;
    if (!loadRoot(args, root, library, err))
        return kFailure;
    out << TabbedLines::songHeader();
    for (qsizetype i = 0; i < library.SongCount; ++i)
        out << TabbedLines::songLine(library.SongTable[i]);
    return kSuccess;
}
