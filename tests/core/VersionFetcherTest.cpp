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

// Filler sent after the body for ever, chunk after chunk.
constexpr qint64 kEndless = -1;

// A one-page web server on 127.0.0.1: answers every request with the given
// status and body, or, when silent, accepts the connection and never answers.
// `fillerBytes` more bytes follow the body (kEndless: without end), each
// written only once the last has left, so that the server holds little.
class LocalPageServer
{
public:
    LocalPageServer(QByteArray status, QByteArray body, bool silent = false, qint64 fillerBytes = 0)
        : m_status(std::move(status))
        , m_body(std::move(body))
        , m_silent(silent)
        , m_fillerLeft(fillerBytes)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
        m_listening = m_server.listen(QHostAddress::LocalHost);
    }

    bool listening() const { return m_listening; }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QUrl url() const { return QUrl(address() + QStringLiteral("/zopraversion.php")); }
    int requests() const { return m_requests; }
    qint64 bytesSent() const { return m_sent; }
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
        if (m_fillerLeft != 0) {
            stream(socket);
            return;
        }
        socket->write("HTTP/1.1 " + m_status + "\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
        socket->disconnectFromHost();
    }

    // The body and the filler: with a length when the filler ends, in
    // chunks when it does not.
    void stream(QTcpSocket* socket)
    {
        const bool chunked = m_fillerLeft == kEndless;
        const QByteArray length = chunked ? QByteArray("Transfer-Encoding: chunked")
                                          : "Content-Length: " + QByteArray::number(m_body.size() + m_fillerLeft);
        socket->write("HTTP/1.1 " + m_status + "\r\nContent-Type: text/html\r\n" + length + "\r\n\r\n"
                      + (chunked ? chunk(m_body) : m_body));
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket, chunked](qint64 written) {
            m_sent += written;
            if (socket->bytesToWrite() > 0 || m_fillerLeft == 0 || socket->state() != QAbstractSocket::ConnectedState)
                return;
            const qint64 size = chunked ? 64 * 1024 : std::min<qint64>(64 * 1024, m_fillerLeft);
            const QByteArray filler(size, ' ');
            socket->write(chunked ? chunk(filler) : filler);
            if (!chunked)
                m_fillerLeft -= size;
        });
    }

    static QByteArray chunk(const QByteArray& data)
    {
        return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
    }

    QTcpServer m_server;
    QByteArray m_status;
    QByteArray m_body;
    bool m_silent;
    qint64 m_fillerLeft;
    qint64 m_sent = 0;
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

// Only the page's start is read: an answer without end, or of 100 MB, gives
// its number, and the download stops soon after (what the loopback's
// buffers hold is all the server gets rid of).
TEST_F(VersionFetcherTest, HugeOrEndlessPageGivesItsNumberAndIsNotReadToTheEnd)
{
    constexpr qint64 kHundredMegabytes = 100LL * 1024 * 1024;
    for (const qint64 filler : {kEndless, kHundredMegabytes}) {
        SCOPED_TRACE(filler);
        LocalPageServer server("200 OK", "<pre>61</pre>\n", /*silent=*/false, filler);
        ASSERT_TRUE(server.listening());
        EXPECT_DOUBLE_EQ(VersionFetcher(server.url(), 20s).latestBuild(), 61.0);
        EXPECT_LT(server.bytesSent(), 16 * 1024 * 1024);
    }
}

TEST_F(VersionFetcherTest, ErrorPageGivesZeroEvenWhenItBeginsWithANumber)
{
    // The second is cut at the limit: its status still counts.
    for (const qint64 filler : {qint64(0), kEndless}) {
        SCOPED_TRACE(filler);
        LocalPageServer server("404 Not Found", "404 page not found", /*silent=*/false, filler);
        ASSERT_TRUE(server.listening());
        EXPECT_EQ(VersionFetcher(server.url(), 20s).latestBuild(), 0.0);
        EXPECT_EQ(server.requests(), 1);
    }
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
