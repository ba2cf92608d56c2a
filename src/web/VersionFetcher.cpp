#include "web/VersionFetcher.h"

#include "web/VersionPage.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {

bool isSuccessStatus(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

} // namespace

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
    // A compressed page would be unpacked before the limit below counts it.
    request.setRawHeader("Accept-Encoding", "identity");

    const std::unique_ptr<QNetworkReply> reply(network.get(request));
    // The network layer holds no more than the page may have while it waits to be read.
    reply->setReadBufferSize(kPageLimit);
    QByteArray page;
    bool cut = false;
    const auto readPage = [&page, &reply] {
        if (reply->isReadable())
            page += reply->read(kPageLimit - page.size());
    };
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &wait, [&] {
        readPage();
        if (page.size() < kPageLimit || cut)
            return;
        // Enough for the number: the rest is never fetched.
        cut = true;
        reply->abort();
    });
    limit.start(m_timeLimit);
    if (!reply->isFinished())
        wait.exec();
    if (!cut)
        readPage();

    const bool whole = reply->error() == QNetworkReply::NoError;
    if (!whole && !(cut && isSuccessStatus(*reply)))
        return 0.0;
    return VersionPage::latestBuild(VersionPage::bodyOf(QString::fromUtf8(page)));
}
