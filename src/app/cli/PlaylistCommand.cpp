#include "PlaylistCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"
#include "TabbedLines.h"
#include "library/SongIndex.h"

#include <QDir>

QList<QCommandLineOption> PlaylistCommand::options() const
{
    return {TabbedLines::allFieldsOption(), CliRoot::fromFilesOption(), CliRoot::verboseOption(),
            CliRoot::unlistedOption(QStringLiteral("default skip")), CliRoot::mapOption()};
}

int PlaylistCommand::run(const CliArgs& args, QTextStream& out, QTextStream& err)
{
    bool addUnlisted = false;
    QString error;
    if (!CliRoot::addsUnlisted(args, false, &addUnlisted, &error)) {
        reportFailure(err, error);
        return kFailure;
    }
    CliRoot root;
    Library library;
    if (!loadRoot(args, root, library, err))
        return kFailure;
    if (addUnlisted)
        root.addUnlisted(library, args.isSet(QStringLiteral("verbose")), err);
    bool ok = false;
    const qsizetype number = args.positional()[1].toLongLong(&ok);
    if (!ok || number < 0 || number >= library.PlaylistCount()) {
        err << "zopra-cli " << name() << ": no playlist " << args.positional()[1] << " in "
            << QDir::toNativeSeparators(root.databasePath().isEmpty() ? root.iPodRoot() : root.databasePath())
            << " (it has " << library.PlaylistCount() << ")\n";
        return kFailure;
    }
    const SongIndex index(library.SongTable);
    const auto fields = TabbedLines::songFields(args);
    TabbedLines::Writer lines(out);
    lines.songHeader(fields);
    for (qsizetype row : index.songsOf(library.PlaylistTable[number]))
        lines.songLine(library.SongTable[row], fields);
    return kSuccess;
}
