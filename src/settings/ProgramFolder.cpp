#include "settings/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace ProgramFolder {

namespace {

// Permission bits do not tell about read-only mounts or an administrator's
// rights, so writing is tried.
bool canCreateFilesIn(const QString& folder)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("zopra-probe-XXXXXX")));
    return probe.open();
}

} // namespace

QString locate(const QString& executableFolder)
{
    if (canCreateFilesIn(executableFolder))
        return QDir::cleanPath(executableFolder);
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(perUser);
    return perUser;
}

QString current()
{
    return locate(QCoreApplication::applicationDirPath());
}

} // namespace ProgramFolder
