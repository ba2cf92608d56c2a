#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class CliCommand;

// The texts --help, --version and "help COMMAND" print.
namespace CliHelp {

// The program's usage: its commands with their arguments, and its own options.
QString overview(const std::vector<std::unique_ptr<CliCommand>>& commands,
                 const QList<QCommandLineOption>& programOptions);
// The usage of one command and every option it takes.
QString command(const CliCommand& command);
// "zopra-cli 1.0.0 (build 42)".
QString version();

} // namespace CliHelp
