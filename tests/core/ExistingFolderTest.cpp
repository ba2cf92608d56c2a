#include "device/ExistingFolder.h"

#include "QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct NearestCase
{
    const char* name;
    const char* path;     // below the temporary folder; "\" or "/"
    const char* expected; // below the temporary folder
};

class ExistingFolderTest : public ::testing::TestWithParam<NearestCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Music/Old"))); }
    QTemporaryDir m_dir;
};

TEST_P(ExistingFolderTest, FindsTheNearestFolderThatExists)
{
    const QString path = m_dir.path() + QString::fromUtf8(GetParam().path);
    EXPECT_EQ(ExistingFolder::nearest(path), QDir::cleanPath(m_dir.path() + QString::fromUtf8(GetParam().expected)));
}

INSTANTIATE_TEST_SUITE_P(Paths, ExistingFolderTest,
                         ::testing::Values(NearestCase{"Itself", "/Music/Old", "/Music/Old"},
                                           NearestCase{"TrailingSeparator", "/Music/Old/", "/Music/Old"},
                                           NearestCase{"MissingLevels", "/Music/New/Later", "/Music"},
                                           NearestCase{"BackslashLevels", "\\Music\\Old\\Gone", "/Music/Old"}),
                         [](const ::testing::TestParamInfo<NearestCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ExistingFolder, BlankOrRelativePathsHaveNone)
{
    for (const char* path : {"", "   ", "Music/Old"})
        EXPECT_TRUE(ExistingFolder::nearest(QString::fromLatin1(path)).isEmpty()) << path;
}

} // namespace
