#pragma once

#include "CliCommand.h"

// "make-demo [--model classic|touch|shuffle|nano7] DIR": writes a demo iPod
// of that model under DIR.
class MakeDemoCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("make-demo"); }
    QString usage() const override { return QStringLiteral("DIR"); }
    QString summary() const override
    {
        return QStringLiteral("Writes a demo iPod (a database and small playable files) under DIR.");
    }
    QList<QCommandLineOption> options() const override;

protected:
    qsizetype positionalCount() const override { return 1; }
    int run(const CliArgs& args, QTextStream& out, QTextStream& err) override;
};
