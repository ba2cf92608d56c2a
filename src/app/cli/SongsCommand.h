#pragma once

#include "CliCommand.h"

// "songs ROOT": every song of the database in table order.
class SongsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("songs"); }
    QString usage() const override { return QStringLiteral("ROOT"); }
    int run(const QStringList& args, QTextStream& out, QTextStream& err) override;
};
