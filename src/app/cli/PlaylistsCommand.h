#pragma once

#include "CliCommand.h"

// "playlists ROOT": index, shown name and entry count of every playlist.
class PlaylistsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("playlists"); }
    QString usage() const override { return QStringLiteral("ROOT"); }
    QString summary() const override
    {
        return QStringLiteral("Lists the index, name and entry count of every playlist.");
    }

    QList<QCommandLineOption> options() const override;

protected:
    qsizetype positionalCount() const override { return 1; }
    int run(const CliArgs& args, QTextStream& out, QTextStream& err) override;
};
