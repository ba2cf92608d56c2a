#pragma once

#include "CliCommand.h"

// "songs ROOT": every song of the database in table order.
class SongsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("songs"); }
    QString usage() const override { return QStringLiteral("ROOT"); }
    QString summary() const override { return QStringLiteral("Lists every song of the database in table order."); }

    QList<QCommandLineOption> options() const override;

protected:
    qsizetype positionalCount() const override { return 1; }
    int run(const CliArgs& args, QTextStream& out, QTextStream& err) override;
};
