#pragma once

#include "CliCommand.h"

// "copy ROOT --out DIR ...": ticks every song of the chosen list (the master
// playlist unless --playlist or --search says otherwise; only the given
// track ids with --only) and runs the transfer the window runs, with the
// same destinations, playlist file and debug log. Exit code 0 when nothing
// failed, 1 when any copy failed or the iPod went, 2 for bad arguments; an
// interrupt or termination stops after the current chunk, writes the
// playlist and the summary and exits 130 or 143.
class CopyCommand : public CliCommand
{
public:
    static constexpr int kCopyFailed = 1;

    QString name() const override { return QStringLiteral("copy"); }
    QString usage() const override
    {
        return QStringLiteral("ROOT --out DIR [--pattern P] [--playlist N | --search TEXT] [--only ID,ID...] "
                              "[--existing ask|overwrite|skip] [--m3u] [--keep-damaged yes|no]");
    }
    QString summary() const override
    {
        return QStringLiteral("Copies the songs of a list to files named by a pattern under an output folder.");
    }
    QList<QCommandLineOption> options() const override;

protected:
    qsizetype positionalCount() const override { return 1; }
    int run(const CliArgs& args, QTextStream& out, QTextStream& err) override;
};
