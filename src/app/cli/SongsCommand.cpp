#include "SongsCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "TabbedLines.h"

#include <algorithm>

QList<QCommandLineOption> SongsCommand::options() const
{
    return {TabbedLines::allFieldsOption(),
            CliRoot::fromFilesOption(),
            CliRoot::verboseOption(),
            {QStringLiteral("unlisted"),
             QStringLiteral("Lists only the song files on the iPod that its database does not name, read from their "
                            "tags.")},
            CliRoot::mapOption()};
}

int SongsCommand::run(const CliArgs& args, QTextStream& out, QTextStream& err)
{
    const bool unlisted = args.isSet(QStringLiteral("unlisted"));
    if (unlisted && args.isSet(QStringLiteral("from-files"))) {
        reportFailure(err, QStringLiteral("--unlisted and --from-files cannot be combined: --from-files reads every "
                                          "file"));
        return kFailure;
    }
    CliRoot root;
    Library library;
    if (!loadRoot(args, root, library, err))
        return kFailure;
    // The songs added come after the database's.
    const qsizetype first = unlisted ? std::min(library.SongCount, library.SongTable.size()) : 0;
    if (unlisted)
        root.addUnlisted(library, args.isSet(QStringLiteral("verbose")), err);
    const auto fields = TabbedLines::songFields(args);
    TabbedLines::Writer lines(out);
    lines.songHeader(fields);
    for (qsizetype i = first; i < library.SongCount; ++i)
        lines.songLine(library.SongTable[i], fields);
    return kSuccess;
}
