#include "MakeDemoCommand.h"

#include "CliArgs.h"
#include "device/DemoIPod.h"

#include <QDir>

int MakeDemoCommand::run(const CliArgs& args, QTextStream& out, QTextStream& err)
{
    QString error;
    if (!DemoIPod::write(args.positional()[0], &error)) {
        reportFailure(err, error);
        return kFailure;
    }
    out << "Demo iPod written to " << QDir::toNativeSeparators(args.positional()[0]) << '\n';
    return kSuccess;
}
