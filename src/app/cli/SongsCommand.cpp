#include "SongsCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "TabbedLines.h"

int SongsCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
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
    out << TabbedLines::songHeader();
    for (qsizetype i = 0; i < library.SongCount; ++i)
        out << TabbedLines::songLine(library.SongTable[i]);
    return kSuccess;
}
