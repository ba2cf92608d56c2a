#include "settings/ProgramFolder.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProgramFolderTest : public ::testing::Test
{
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }

    QTemporaryDir m_dir;
};

TEST_F(ProgramFolderTest, WritableExecutableFolderIsUsed)
{
    EXPECT_EQ(ProgramFolder::locate(m_dir.path()), QDir::cleanPath(m_dir.path()));
    // The write probe is not left behind.
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(ProgramFolderTest, UnwritableFolderFallsBackToThePerUserFolder)
{
    // A folder below a plain file can be written by nobody, not even an administrator.
    const QString file = m_dir.filePath(QStringLiteral("plain"));
    QFile(file).open(QIODevice::WriteOnly);
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);

    for (const QString& folder :
         {file + QStringLiteral("/bin"), m_dir.filePath(QStringLiteral("missing")), QString()}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(ProgramFolder::locate(folder), perUser);
        EXPECT_TRUE(QDir(perUser).exists());
    }
}

} // namespace
