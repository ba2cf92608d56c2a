#include "transfer/OutputFolderCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct FolderCase
{
    const char* outputFolder; // below the sandbox; "ipod" is the iPod's root
    bool inside;
};

class OutputFolderCheckTest : public ::testing::TestWithParam<FolderCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sandbox.isValid());
        QDir top(m_sandbox.path());
        ASSERT_TRUE(top.mkpath(QStringLiteral("ipod/iPod_Control/Music")));
        ASSERT_TRUE(top.mkpath(QStringLiteral("ipod2")));
        ASSERT_TRUE(top.mkpath(QStringLiteral("music")));
        // A link outside the iPod that leads into it, and one inside that leads out.
        ASSERT_TRUE(QFile::link(m_sandbox.filePath(QStringLiteral("ipod/iPod_Control")),
                                m_sandbox.filePath(QStringLiteral("into-ipod"))));
        ASSERT_TRUE(QFile::link(m_sandbox.filePath(QStringLiteral("music")),
                                m_sandbox.filePath(QStringLiteral("ipod/out-of-ipod"))));
    }

    QTemporaryDir m_sandbox;
};

TEST_P(OutputFolderCheckTest, RefusesTheRootAndEveryFolderBelowIt_LinksResolved)
{
    const QString folder = m_sandbox.path() + u'/' + QString::fromUtf8(GetParam().outputFolder);
    EXPECT_EQ(OutputFolderCheck::isInsideIPod(folder, m_sandbox.filePath(QStringLiteral("ipod"))), GetParam().inside)
        << GetParam().outputFolder;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputFolderCheckTest,
    ::testing::Values(FolderCase{"ipod", true}, FolderCase{"ipod/", true}, FolderCase{"ipod\\", true},
                      FolderCase{"ipod/iPod_Control/Music", true}, FolderCase{"ipod/Backup/not/there/yet", true},
                      FolderCase{"ipod/./x/../iPod_Control", true}, FolderCase{"into-ipod/Music/new", true},
                      FolderCase{"music/../ipod/x", true}, FolderCase{"music", false}, FolderCase{"music/new", false},
                      FolderCase{"ipod2", false}, FolderCase{"ipod/../music", false}, FolderCase{"ipod-copy", false},
                      FolderCase{"ipod/out-of-ipod/Songs", false}, FolderCase{"", false}));

TEST(OutputFolderCheck, AnIPodAtTheFileSystemsRootHoldsEveryFolder)
{
    EXPECT_TRUE(OutputFolderCheck::isInsideIPod(QDir::tempPath(), QString()));
}

} // namespace
