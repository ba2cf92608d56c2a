#include "web/VersionFetcher.h"

#include "web/VersionPage.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

VersionFetcher::VersionFetcher(QUrl versionPage, std::chrono::milliseconds timeLimit)
    : m_versionPage(std::move(versionPage))
    , m_timeLimit(timeLimit)
{}

double VersionFetcher::latestBuild()
{
    QNetworkAccessManager network;
    QNetworkRequest request(m_versionPage);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    QNetworkReply* reply = network.get(request);
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    limit.start(m_timeLimit);
    if (!reply->isFinished())
        wait.exec();

    double build = 0.0;
    if (reply->error() == QNetworkReply::NoError)
        build = VersionPage::latestBuild(VersionPage::bodyOf(QString::fromUtf8(reply->readAll())));
    delete reply;
    return build;
}
