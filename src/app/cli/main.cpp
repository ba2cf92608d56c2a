#include "CliCommand.h"
#include "CopyCommand.h"
#include "MakeDemoCommand.h"
#include "PlaylistCommand.h"
#include "PlaylistsCommand.h"
#include "SongsCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <memory>
#include <vector>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);

    // One line per command.
    std::vector<std::unique_ptr<CliCommand>> commands;
    commands.push_back(std::make_unique<SongsCommand>());
    commands.push_back(std::make_unique<PlaylistsCommand>());
    commands.push_back(std::make_unique<PlaylistCommand>());
    commands.push_back(std::make_unique<MakeDemoCommand>());
    commands.push_back(std::make_unique<CopyCommand>());

    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty()) {
        for (const auto& command : commands) {
            if (command->name() == args.first())
                return command->run(args.mid(1), out, err);
        }
    }
    QStringList forms;
    for (const auto& command : commands)
        forms.append(command->name() + u' ' + command->usage());
    err << "zopra-cli: "
        << (args.isEmpty() ? QStringLiteral("no command") : QStringLiteral("unknown command ") + args.first())
        << "; usage: zopra-cli " << forms.join(QStringLiteral(" | zopra-cli ")) << " [--lang english|german|spanish]\n";
    return CliCommand::kFailure;
}
