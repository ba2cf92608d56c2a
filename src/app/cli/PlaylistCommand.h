#pragma once

#include "CliCommand.h"

// "playlist ROOT N": the songs of playlist N (as "playlists" numbers them)
// in the order the song list shows them: entry order, every match.
class PlaylistCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("playlist"); }
    QString usage() const override { return QStringLiteral("ROOT N"); }
    QString summary() const override
    {
        return QStringLiteral("Lists the songs of playlist N (numbered as playlists lists them) in entry order.");
    }

    QList<QCommandLineOption> options() const override;

protected:
    qsizetype positionalCount() const override { return 2; }
    int run(const CliArgs& args, QTextStream& out, QTextStream& err) override;
};
