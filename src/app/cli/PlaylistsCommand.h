#pragma once

#include "CliCommand.h"

// "playlists ROOT": index, shown name and entry count of every playlist.
class PlaylistsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("playlists"); }
    QString usage() const override { return QStringLiteral("ROOT"); }
    int run(const QStringList& args, QTextStream& out, QTextStream& err) override;
};
