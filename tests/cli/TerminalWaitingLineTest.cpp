#include "cli/TerminalTransferHost.h"

#include "QtPrinters.h"
#include "ScriptedSourceFiles.h"
#include "TransferRunFixture.h"

#include <QTextStream>

#include <atomic>
#include <thread>

namespace {

// The progress line on the terminal while a read of the iPod hangs: the run
// stalls in a scripted read on its own thread, the test's clock says how
// long the iPod has been quiet, and the test asks for the line as the copy
// command's timer does.
class TerminalWaitingLineTest : public TransferRunFixture
{
protected:
    TerminalWaitingLineTest()
    {
        append(m_box.addSong(QStringLiteral("\\iPod_Control\\Music\\F00\\SLOW.mp3"), QStringLiteral("Slow Song"),
                             QStringLiteral("Artist"), QStringLiteral("Album"), QByteArray(200 * 1024, 'x')));
        m_hooks.progress = &m_host;
        m_hooks.prompt = &m_host;
        m_hooks.messages = &m_host;
        m_hooks.sources = &m_sources;
        // The song's first block comes; the second hangs until released.
        m_sources.script(QStringLiteral("SLOW.mp3"), {.blockRead = 2});
    }

    // What the host wrote to standard error since the last call.
    QString written()
    {
        const QString text = m_written.mid(m_seen);
        m_seen = m_written.size();
        return text;
    }

    std::atomic<qint64> m_now = 1000;
    QString m_noAnswers;
    QString m_written;
    qsizetype m_seen = 0;
    QTextStream m_input{&m_noAnswers};
    QTextStream m_err{&m_written};
    TerminalTransferHost m_host{m_uiText, m_input, m_err, true, [this] { return m_now.load(); }};
    ScriptedSourceFiles m_sources;
};

TEST_F(TerminalWaitingLineTest, CountsTheSecondsOfAHangingReadAndNamesTheSong)
{
    TransferResult result;
    std::thread worker([&] { result = run(); });
    m_sources.waitUntilBlocked();
    const qint64 hungSince = m_now;
    written();

    // Milliseconds since the last block came, and the waiting line then.
    const struct
    {
        qint64 quiet;
        const char* line; // null: no line drawn
    } moments[] = {{1000, nullptr},
                   {2000, nullptr},
                   {2001, "Waiting for the iPod: 2 s on Artist - Slow Song"},
                   {12000, "Waiting for the iPod: 12 s on Artist - Slow Song"},
                   {13999, "Waiting for the iPod: 13 s on Artist - Slow Song"}};
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.quiet);
        m_now = hungSince + moment.quiet;
        m_host.watchStall();
        const QString drawn = written();
        if (!moment.line) {
            EXPECT_EQ(drawn, QString());
            continue;
        }
        EXPECT_TRUE(drawn.startsWith(QStringLiteral("\r\x1b[KCopying 1 of 1: Artist - Slow Song  (")))
            << drawn.toStdString();
        EXPECT_TRUE(drawn.endsWith(QLatin1String(moment.line) + u')')) << drawn.toStdString();
    }

    // Once the read returns the song goes on, and the quiet is over.
    m_sources.release();
    worker.join();
    m_host.watchStall();
    EXPECT_FALSE(written().contains(QStringLiteral("Waiting for the iPod")));
    EXPECT_EQ(result.end, TransferResult::End::Done);
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Artist/Album/Slow Song.mp3")), QByteArray(200 * 1024, 'x'));
}

} // namespace
