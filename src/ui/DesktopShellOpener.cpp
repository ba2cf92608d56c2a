#include "ui/DesktopShellOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

QUrl DesktopShellOpener::urlFor(const QString& target)
{
    const QString trimmed = target.trimmed();
    if (trimmed.contains(QLatin1String("://")))
        return QUrl(trimmed);
    if (QDir::isAbsolutePath(trimmed) || QFileInfo::exists(trimmed))
        return QUrl::fromLocalFile(trimmed);
    return QUrl(QStringLiteral("https://") + trimmed);
}

void DesktopShellOpener::ShellOpen(const QString& target, const QString&)
{
    // The parameter text of the shell verb has no counterpart here; opening
    // is all that is asked.
    QDesktopServices::openUrl(urlFor(target));
}
