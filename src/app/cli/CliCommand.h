#pragma once

#include "library/DatabaseLoad.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

class CliArgs;
class CliRoot;
struct Library;

// One command of zopra-cli. main() keeps a table of them. A command declares
// its options and the count of its other arguments; execute() parses them,
// answers --help, and hands the parsed arguments to run(), which writes its
// result to `out`, a one-line reason to `err`, and returns the exit code.
class CliCommand
{
public:
    static constexpr int kSuccess = 0;
    static constexpr int kFailure = 2;

    virtual ~CliCommand() = default;
    virtual QString name() const = 0;
    // The arguments after the name, for the usage text ("ROOT N").
    virtual QString usage() const = 0;
    // What the command does, in one line, for the help texts.
    virtual QString summary() const = 0;
    // The options of this command besides --lang and --help.
    virtual QList<QCommandLineOption> options() const { return {}; }

    int execute(const QStringList& args, QTextStream& out, QTextStream& err);

protected:
    // How many arguments besides the options the command takes.
    virtual qsizetype positionalCount() const = 0;
    virtual int run(const CliArgs& args, QTextStream& out, QTextStream& err) = 0;

    // Resolves the first argument, ROOT, and loads its database. On failure
    // the reason is written and false returned.
    bool loadRoot(const CliArgs& args, CliRoot& root, Library& library, QTextStream& err,
                  DatabaseLoad::Tables tables = DatabaseLoad::Tables::SongsAndPlaylists) const;
    void reportFailure(QTextStream& err, const QString& reason) const;
};
