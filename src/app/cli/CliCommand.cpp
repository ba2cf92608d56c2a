#include "CliCommand.h"

#include "CliArgs.h"
#include "CliHelp.h"
#include "CliRoot.h"

int CliCommand::execute(const QStringList& args, QTextStream& out, QTextStream& err)
{
    CliArgs parsed;
    QString error;
    if (!parsed.parse(options(), args, &error)) {
        reportFailure(err, error);
        return kFailure;
    }
    if (parsed.helpAsked()) {
        out << CliHelp::command(*this);
        return kSuccess;
    }
    if (!parsed.expectPositional(positionalCount(), &error)) {
        reportFailure(err, error);
        return kFailure;
    }
    return run(parsed, out, err);
}

bool CliCommand::loadRoot(const CliArgs& args, CliRoot& root, Library& library, QTextStream& err,
                          DatabaseLoad::Tables tables) const
{
    QString error;
    if (!root.open(args, library, err, &error, tables)) {
        reportFailure(err, error);
        return false;
    }
    return true;
}

void CliCommand::reportFailure(QTextStream& err, const QString& reason) const
{
    err << "zopra-cli " << name() << ": " << reason << '\n';
}
