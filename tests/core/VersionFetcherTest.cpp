#include "web/VersionFetcher.h"

#include "FakeSettingsStore.h"
#include "RecordingShellOpener.h"
#include "ScriptedUpdatePrompt.h"
#include "TestCoreApplication.h"
#include "web/LinkTargets.h"
#include "web/UpdateCheck.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A one-page web server on 127.0.0.1: answers every request with the given
// status and body, or, when silent, accepts the connection and never answers.
class LocalPageServer
{
public:
    LocalPageServer(QByteArray status, QByteArray body, bool silent = false)
        : m_status(std::move(status))
        , m_body(std::move(body))
        , m_silent(silent)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
        m_listening = m_server.listen(QHostAddress::LocalHost);
    }

    bool listening() const { return m_listening; }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QUrl url() const { return QUrl(address() + QStringLiteral("/zopraversion.php")); }
    int requests() const { return m_requests; }
    QByteArray lastRequestLine() const { return m_lastRequestLine; }
    void close() { m_server.close(); }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            m_sockets.emplace_back(socket);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        }
    }

    void answer(QTcpSocket* socket)
    {
        m_received[socket] += socket->readAll();
        if (!m_received[socket].contains("\r\n\r\n"))
            return;
        ++m_requests;
        m_lastRequestLine = m_received[socket].left(m_received[socket].indexOf("\r\n"));
        if (m_silent)
            return;
        socket->write("HTTP/1.1 " + m_status + "\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_status;
    QByteArray m_body;
    bool m_silent;
    bool m_listening = false;
    int m_requests = 0;
    QByteArray m_lastRequestLine;
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
    std::map<QTcpSocket*, QByteArray> m_received;
};

class VersionFetcherTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }
};

TEST_F(VersionFetcherTest, ReadsTheBuildFromTheServedPage)
{
    const struct
    {
        const char* body;
        double build;
    } pages[] = {{"<html><body><PRE>57</PRE></body></html>", 57}, {"\n 58.5\n", 58.5}, {"new build soon", 0}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.body);
        LocalPageServer server("200 OK", page.body);
        ASSERT_TRUE(server.listening());
        EXPECT_DOUBLE_EQ(VersionFetcher(server.url(), 5s).latestBuild(), page.build);
        EXPECT_EQ(server.requests(), 1);
    }
}

TEST_F(VersionFetcherTest, ErrorPageGivesZeroEvenWhenItBeginsWithANumber)
{
    LocalPageServer server("404 Not Found", "404 page not found");
    ASSERT_TRUE(server.listening());
    EXPECT_EQ(VersionFetcher(server.url(), 5s).latestBuild(), 0.0);
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(VersionFetcherTest, ServerThatNeverAnswersGivesZeroAfterTheTimeLimit)
{
    LocalPageServer server("200 OK", "99", /*silent=*/true);
    ASSERT_TRUE(server.listening());
    EXPECT_EQ(VersionFetcher(server.url(), 300ms).latestBuild(), 0.0);
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(VersionFetcherTest, RefusedConnectionGivesZero)
{
    LocalPageServer server("200 OK", "99");
    ASSERT_TRUE(server.listening());
    const QUrl url = server.url();
    server.close();
    EXPECT_EQ(VersionFetcher(url, 5s).latestBuild(), 0.0);
}

TEST_F(VersionFetcherTest, AddressThatCannotBeLoadedGivesZero)
{
    for (const char* address : {"", "nosuchscheme://127.0.0.1/zopraversion.php", "http://[::zz]/"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(VersionFetcher(QUrl(QString::fromLatin1(address)), 5s).latestBuild(), 0.0);
    }
}

TEST_F(VersionFetcherTest, StartupCheckAgainstALocalUpdateServerOffersTheDownloadPage)
{
    LocalPageServer server("200 OK", "<pre>" + QByteArray::number(ZOPRA_BUILD_NUMBER + 1) + "</pre>");
    ASSERT_TRUE(server.listening());
    LinkTargets links;
    links.setUpdateServer(server.address());
    FakeSettingsStore store;
    store.setValue(QStringLiteral("settings"), QStringLiteral("ChkUpdates"), QStringLiteral("1"));
    VersionFetcher fetcher(QUrl(links.versionPage()), 5s);
    ScriptedUpdatePrompt prompt;
    prompt.offerAnswer = QStringLiteral("yes");
    RecordingShellOpener shell;

    const auto outcome = UpdateCheck(store, fetcher, prompt, shell, links, ZOPRA_BUILD_NUMBER).runAtStartup();

    EXPECT_EQ(server.lastRequestLine(), QByteArray("GET /zopraversion.php HTTP/1.1"));
    EXPECT_EQ(shell.targets, QStringList{links.downloadPage()});
    EXPECT_EQ(outcome, UpdateCheck::Outcome::EndProgram);
}

} // namespace
