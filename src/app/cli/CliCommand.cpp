#include "CliCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"

bool CliCommand::loadRoot(const QStringList& args, int positionalCount, CliArgs& parsed, CliRoot& root,
                          Library& library, QTextStream& err) const
{
    QString error;
    if (!parsed.parse(args, positionalCount, &error) || !root.resolve(parsed.positional()[0], &error)
        || !root.load(parsed.uiText(), library, &error)) {
        reportFailure(err, error);
        return false;
    }
    return true;
}

void CliCommand::reportFailure(QTextStream& err, const QString& reason) const
{
    err << "zopra-cli " << name() << ": " << reason << '\n';
}
