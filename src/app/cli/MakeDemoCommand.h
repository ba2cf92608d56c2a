#pragma once

#include "CliCommand.h"

// "make-demo DIR": writes a demo iPod under DIR.
class MakeDemoCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("make-demo"); }
    QString usage() const override { return QStringLiteral("DIR"); }
    QString summary() const override
    {
        return QStringLiteral("Writes a demo iPod (a database and small playable files) under DIR.");
    }

protected:
    qsizetype positionalCount() const override { return 1; }
    int run(const CliArgs& args, QTextStream& out, QTextStream& err) override;
};
