#include "web/LinkTargets.h"

#include <QCommandLineParser>
#include <QStringList>

LinkTargets::LinkTargets()
    : m_updateServer(QStringLiteral("https://update.zopra.example.org"))
    , m_webSite(QStringLiteral("www.zopra.example.org"))
    , m_partnerSite(QStringLiteral("fans.zopra.example.org"))
    , m_partnerSiteName(QStringLiteral("Zopra Fan Site"))
    , m_helpPage(QStringLiteral("www.zopra.example.org/help"))
{}

LinkTargets LinkTargets::fromEnvironment()
{
    LinkTargets targets;
    targets.setUpdateServer(qEnvironmentVariable(kUpdateServerVariable));
    return targets;
}

QCommandLineOption LinkTargets::updateServerOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("update-server")},
                              QStringLiteral("Load the version page from <url> instead of the built-in server."),
                              QStringLiteral("url"));
}

void LinkTargets::applyCommandLine(const QCommandLineParser& parser)
{
    const QString name = updateServerOption().names().constFirst();
    if (parser.isSet(name))
        setUpdateServer(parser.value(name));
}

void LinkTargets::setUpdateServer(const QString& server)
{
    QString address = server.trimmed();
    if (address.isEmpty())
        return;
    if (!address.contains(QStringLiteral("://")))
        address.prepend(QStringLiteral("https://"));
    while (address.endsWith(u'/'))
        address.chop(1);
    m_updateServer = address;
}
