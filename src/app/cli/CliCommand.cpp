#include "CliCommand.h"

#include "CliArgs.h"
#include "CliRoot.h"

bool CliCommand::loadRoot(const QStringList& args, int positionalCount, CliArgs& parsed, CliRoot& root,
                          Library& library, QTextStream& err) const
{
    QString error;
    QString damage;
    if (!parsed.parse(args, positionalCount, &error) || !root.resolve(parsed.positional()[0], &error)
        || !root.load(parsed.uiText(), library, &error, &damage)) {
        reportFailure(err, error);
        return false;
    }
    // A damaged database still lists what was read before the damage.
    if (!damage.isEmpty())
        reportFailure(err, damage);
    return true;
}

void CliCommand::reportFailure(QTextStream& err, const QString& reason) const
{
    err << "zopra-cli " << name() << ": " << reason << '\n';
}
