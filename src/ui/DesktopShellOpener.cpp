#include "ui/DesktopShellOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A scheme is a name and a colon at the start; "host:8080" is a host with a
// port, not a scheme.
bool hasScheme(const QString& target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9])"));
    return scheme.match(target).hasMatch();
}

bool isOpenedScheme(const QString& scheme)
{
    const QString lower = scheme.toLower();
    return lower == QLatin1String("http") || lower == QLatin1String("https") || lower == QLatin1String("mailto");
}

} // namespace

QUrl DesktopShellOpener::urlFor(const QString& target)
{
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return {};
    // A local file or folder is named by its full path, and only one that
    // exists is opened (a folder in the desktop's file manager).
    if (QDir::isAbsolutePath(trimmed)) {
        const QFileInfo local(trimmed);
        return local.isFile() || local.isDir() ? QUrl::fromLocalFile(trimmed) : QUrl();
    }
    if (hasScheme(trimmed)) {
        const QUrl url(trimmed, QUrl::StrictMode);
        return url.isValid() && isOpenedScheme(url.scheme()) ? url : QUrl();
    }
    // Without a scheme it is a web address, even when the working folder
    // holds a file of that name.
    const QUrl web(QStringLiteral("https://") + trimmed, QUrl::StrictMode);
    return web.isValid() ? web : QUrl();
}

bool DesktopShellOpener::ShellOpen(const QString& target, const QString&)
{
    // The parameter text of the shell verb has no counterpart here; opening
    // is all that is asked.
    const QUrl url = urlFor(target);
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}
