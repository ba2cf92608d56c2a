#pragma once

#include "CliCommand.h"

// "make-demo DIR": writes a demo iPod under DIR.
class MakeDemoCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("make-demo"); }
    QString usage() const override { return QStringLiteral("DIR"); }
    int run(const QStringList& args, QTextStream& out, QTextStream& err) override;
};
