#include "CliArgs.h"
#include "CliCommand.h"
#include "CliHelp.h"
#include "CopyCommand.h"
#include "MakeDemoCommand.h"
#include "PlaylistCommand.h"
#include "PlaylistsCommand.h"
#include "SongsCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

using Commands = std::vector<std::unique_ptr<CliCommand>>;

CliCommand* find(const Commands& commands, const QString& name)
{
    for (const auto& command : commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

// "help" alone or "help COMMAND".
int showHelp(const Commands& commands, const QList<QCommandLineOption>& programOptions, const QStringList& topics,
             QTextStream& out, QTextStream& err)
{
    if (topics.isEmpty()) {
        out << CliHelp::overview(commands, programOptions);
        return CliCommand::kSuccess;
    }
    const CliCommand* command = find(commands, topics.first());
    if (topics.size() > 1 || !command) {
        err << "zopra-cli help: unknown command " << topics.join(u' ') << '\n';
        return CliCommand::kFailure;
    }
    out << CliHelp::command(*command);
    return CliCommand::kSuccess;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);

    // One line per command.
    Commands commands;
    commands.push_back(std::make_unique<SongsCommand>());
    commands.push_back(std::make_unique<PlaylistsCommand>());
    commands.push_back(std::make_unique<PlaylistCommand>());
    commands.push_back(std::make_unique<MakeDemoCommand>());
    commands.push_back(std::make_unique<CopyCommand>());

    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    // The program's own options come before the command; everything from the
    // command on belongs to the command.
    const QList<QCommandLineOption> programOptions{
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")},
        {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version and build.")}};
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOptions(programOptions);
    if (!parser.parse(app.arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        err << "zopra-cli: " << (unknown.isEmpty() ? parser.errorText() : CliArgs::unknownOption(unknown.first()))
            << '\n';
        return CliCommand::kFailure;
    }
    if (parser.isSet(QStringLiteral("help")))
        return showHelp(commands, programOptions, {}, out, err);
    if (parser.isSet(QStringLiteral("version"))) {
        out << CliHelp::version();
        return CliCommand::kSuccess;
    }

    const QStringList args = parser.positionalArguments();
    if (!args.isEmpty()) {
        if (args.first() == u"help")
            return showHelp(commands, programOptions, args.mid(1), out, err);
        if (CliCommand* command = find(commands, args.first()))
            return command->execute(args.mid(1), out, err);
    }
    QStringList forms;
    for (const auto& command : commands)
        forms.append(command->name() + u' ' + command->usage());
    err << "zopra-cli: "
        << (args.isEmpty() ? QStringLiteral("no command") : QStringLiteral("unknown command ") + args.first())
        << "; usage: zopra-cli " << forms.join(QStringLiteral(" | zopra-cli ")) << " [--lang english|german|spanish]\n";
    return CliCommand::kFailure;
}
