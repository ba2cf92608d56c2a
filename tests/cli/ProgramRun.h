#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a program a test ran gave back: its exit code (-1 when it crashed or
// did not end within a minute), its standard output and its standard error.
struct ProgramRun
{
    int exitCode = -1;
    QString out;
    QString errors;
};

// Runs `program` with `args` to its end, `input` on its standard input,
// which is then closed.
inline ProgramRun runProgram(const QString& program, const QStringList& args, const QByteArray& input = {},
                             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    ProgramRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}
