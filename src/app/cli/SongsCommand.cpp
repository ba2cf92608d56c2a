#include "SongsCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "TabbedLines.h"

QList<QCommandLineOption> SongsCommand::options() const
{
    return {TabbedLines::allFieldsOption(), CliRoot::fromFilesOption(), CliRoot::verboseOption(), CliRoot::mapOption()};
}

int SongsCommand::run(const CliArgs& args, QTextStream& out, QTextStream& err)
{
    CliRoot root;
    Library library;
    if (!loadRoot(args, root, library, err))
        return kFailure;
    const auto fields = TabbedLines::songFields(args);
    TabbedLines::Writer lines(out);
    lines.songHeader(fields);
    for (qsizetype i = 0; i < library.SongCount; ++i)
        lines.songLine(library.SongTable[i], fields);
    return kSuccess;
}
