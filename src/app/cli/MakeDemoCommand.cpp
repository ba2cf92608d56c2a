#include "MakeDemoCommand.h"

#include "CliArgs.h"
#include "device/DemoIPod.h"

#include <QDir>

int MakeDemoCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    CliArgs parsed;
    QString error;
    if (!parsed.parse(args, 1, &error) || !DemoIPod::write(parsed.positional()[0], &error)) {
        err << "zopra-cli " << name() << ": " << error << '\n';
        return kFailure;
    }
    out << "Demo iPod written to " << QDir::toNativeSeparators(parsed.positional()[0]) << '\n';
    return kSuccess;
}
