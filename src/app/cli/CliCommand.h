#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

class CliArgs;
class CliRoot;
struct Library;

// One command of zopra-cli. main() keeps a table of them; a command writes
// its result to `out`, a one-line reason to `err`, and returns the exit code.
class CliCommand
{
public:
    static constexpr int kSuccess = 0;
    static constexpr int kFailure = 2;

    virtual ~CliCommand() = default;
    virtual QString name() const = 0;
    // The arguments after the name, for the usage text ("ROOT N").
    virtual QString usage() const = 0;
    virtual int run(const QStringList& args, QTextStream& out, QTextStream& err) = 0;

protected:
    // Parses `positionalCount` arguments, the first being ROOT, and loads
    // ROOT's database. On failure the reason is written and false returned.
    bool loadRoot(const QStringList& args, int positionalCount, CliArgs& parsed, CliRoot& root, Library& library,
                  QTextStream& err) const;
    void reportFailure(QTextStream& err, const QString& reason) const;
};
