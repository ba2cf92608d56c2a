#include "device/DemoIPod.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The window's program with a file system elsewhere on the machine that does
// not answer (tests/fuse/failing_ipod_fs.py after "hang-all", as a network
// share whose server went away): the iPod given with --ipod is still listed.
// Skipped where FUSE or fusepy is missing.

namespace {

QString pythonWithFusepy()
{
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import fusepy")});
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return python;
    }
    return {};
}

// Reads `process`'s lines from `channel` until one equals `wanted`; false
// when the process ends or says nothing more for the whole wait.
bool waitForLine(QProcess& process, QProcess::ProcessChannel channel, const QString& wanted, int waitMs)
{
    process.setReadChannel(channel);
    while (true) {
        while (process.canReadLine()) {
            if (QString::fromUtf8(process.readLine()).trimmed() == wanted)
                return true;
        }
        if (!process.waitForReadyRead(waitMs))
            return false;
    }
}

class HungMountSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/fuse")))
            GTEST_SKIP() << "no /dev/fuse";
        const QString python = pythonWithFusepy();
        if (python.isEmpty())
            GTEST_SKIP() << "no python3-fusepy";
        QString error;
        ASSERT_TRUE(DemoIPod::write(path("demo"), &error)) << error.toStdString();
        ASSERT_TRUE(QDir().mkpath(path("share")));
        m_fs.start(python, {QStringLiteral(ZOPRA_FUSE_SCRIPT), path("demo"), path("share")});
        if (!waitForLine(m_fs, QProcess::StandardOutput, QStringLiteral("ready"), 30000))
            GTEST_SKIP() << "FUSE cannot mount here: " << m_fs.readAllStandardError().toStdString();
        m_fs.write("hang-all\n");
        ASSERT_TRUE(waitForLine(m_fs, QProcess::StandardOutput, QStringLiteral("ok"), 30000));
    }

    void TearDown() override
    {
        if (m_window.state() != QProcess::NotRunning) {
            m_window.kill();
            m_window.waitForFinished(30000);
        }
        if (m_fs.state() == QProcess::NotRunning)
            return;
        m_fs.closeWriteChannel(); // the file system answers again, unmounts and ends
        if (!m_fs.waitForFinished(30000))
            m_fs.kill();
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    QProcess m_fs;
    QProcess m_window;
};

TEST_F(HungMountSearch, TheGivenIPodIsListedWhileAnotherVolumeDoesNotAnswer)
{
    const QString home = path("home");
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.config/Zopra")));
    QFile settings(home + QStringLiteral("/.config/Zopra/Zopra.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[settings]\nlanguage=english\nchkupdates=2\n");
    settings.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zopra.startup.info=true"));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{message}"));
    m_window.setProcessEnvironment(environment);
    m_window.start(QStringLiteral(ZOPRA_GUI_PATH), {QStringLiteral("--ipod"), path("demo")});

    // Before the search looked at the given folder first and asked the mount
    // table for the others, this never came: the search waited on the share.
    EXPECT_TRUE(waitForLine(m_window, QProcess::StandardError, QStringLiteral("rows shown"), 60000))
        << m_window.readAllStandardError().toStdString();
}

} // namespace
