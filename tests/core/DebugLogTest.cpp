#include "transfer/DebugLog.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DebugLogTest : public ::testing::Test
{
protected:
    QString logPath() const { return QDir(m_dir.path()).filePath(QStringLiteral("debug.txt")); }
    void createLog() const
    {
        QFile file(logPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QByteArray contents() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QDateTime m_now = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    DebugLog m_log{m_dir.path(), [this] { return m_now; }};
};

TEST_F(DebugLogTest, AppendsOneTimeStampedUtf8LinePerCall)
{
    createLog();
    EXPECT_FALSE(m_log.write(QStringLiteral("** Starting Copy Routine ***")));
    m_now = m_now.addSecs(61);
    EXPECT_FALSE(m_log.write(QStringLiteral("FilePath(output1): /out\\Bj\u00f6rk\\J\u00f3ga")));

    const QByteArray expected = (DebugLog::timestamp(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)))
                                 + QStringLiteral(" - ** Starting Copy Routine ***\r\n")
                                 + DebugLog::timestamp(QDateTime(QDate(2026, 3, 4), QTime(5, 7, 8)))
                                 + QStringLiteral(" - FilePath(output1): /out\\Bj\u00f6rk\\J\u00f3ga\r\n"))
                                    .toUtf8();
    EXPECT_EQ(contents(), expected);
}

TEST_F(DebugLogTest, TimeStampHoldsTheDateAndTheTimeWithSeconds)
{
    const QString stamp = DebugLog::timestamp(m_now);
    EXPECT_TRUE(stamp.contains(QStringLiteral("07"))) << stamp.toStdString();
    EXPECT_TRUE(stamp.contains(QStringLiteral("26"))) << stamp.toStdString();
    EXPECT_FALSE(stamp.contains(QStringLiteral(" - ")));
}

TEST_F(DebugLogTest, LogsOnlyWhileTheFileExists)
{
    EXPECT_FALSE(m_log.write(QStringLiteral("first")));
    EXPECT_FALSE(QFile::exists(logPath()));

    createLog();
    m_log.write(QStringLiteral("second"));
    ASSERT_TRUE(contents().endsWith(" - second\r\n"));

    QFile::remove(logPath());
    m_log.write(QStringLiteral("third"));
    EXPECT_FALSE(QFile::exists(logPath()));

    createLog();
    m_log.write(QStringLiteral("fourth"));
    EXPECT_TRUE(contents().endsWith(" - fourth\r\n"));
    EXPECT_FALSE(contents().contains("second"));
}

TEST_F(DebugLogTest, AFolderNamedDebugTxtIsNotALog)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("debug.txt"));
    EXPECT_FALSE(m_log.write(QStringLiteral("line")));
}

} // namespace
