#pragma once

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;

// Every web address the program opens or loads, in one place. The update
// server (version and donation pages) can be pointed elsewhere by the
// environment variable ZOPRA_UPDATE_SERVER or the option --update-server URL,
// the command line winning.
class LinkTargets
{
public:
    static constexpr const char* kUpdateServerVariable = "ZOPRA_UPDATE_SERVER";

    // The built-in addresses.
    LinkTargets();
    // The built-in addresses with ZOPRA_UPDATE_SERVER applied.
    static LinkTargets fromEnvironment();

    static QCommandLineOption updateServerOption();
    // Applies --update-server when the parser holds it.
    void applyCommandLine(const QCommandLineParser& parser);

    // A server without a scheme is taken as https; a trailing "/" is dropped;
    // empty text changes nothing.
    void setUpdateServer(const QString& server);

    QString updateServer() const { return m_updateServer; }
    QString versionPage() const { return m_updateServer + QStringLiteral("/zopraversion.php"); }
    QString donationPage() const { return m_updateServer + QStringLiteral("/donation.php"); }
    // The root page of the web site is where a newer build is downloaded.
    QString downloadPage() const { return m_webSite; }
    QString webSite() const { return m_webSite; }
    QString partnerSite() const { return m_partnerSite; }
    QString partnerSiteName() const { return m_partnerSiteName; }
    QString helpPage() const { return m_helpPage; }

private:
    QString m_updateServer;
    QString m_webSite;
    QString m_partnerSite;
    QString m_partnerSiteName;
    QString m_helpPage;
};
