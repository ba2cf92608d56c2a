#include "core/IPodPath.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An iPod root "ipod" with one song, beside a folder "secret" that no Source
// Path may reach, and symbolic links that lead from the iPod to both.
class IPodPathResolveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        write(QStringLiteral("ipod/iPod_Control/Music/F00/A.mp3"));
        write(QStringLiteral("secret/s.txt"));
        if (!link(QStringLiteral("../../../../secret/s.txt"), QStringLiteral("ipod/iPod_Control/Music/F00/Out.mp3"))
            || !link(QStringLiteral("A.mp3"), QStringLiteral("ipod/iPod_Control/Music/F00/In.mp3"))
            || !link(m_dir.filePath(QStringLiteral("secret")), QStringLiteral("ipod/iPod_Control/Music/F01"))
            || !link(m_dir.filePath(QStringLiteral("ipod")), QStringLiteral("ipodlink")))
            GTEST_SKIP() << "this platform makes no symbolic links";
    }

    void write(const QString& relative) const
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("song");
    }

    bool link(const QString& target, const QString& relative) const
    {
        return QFile::link(target, m_dir.filePath(relative)) && QFileInfo(m_dir.filePath(relative)).isSymLink();
    }

    QString root() const { return m_dir.filePath(QStringLiteral("ipod")); }

    QTemporaryDir m_dir;
};

struct ResolveCase
{
    const char* name;
    const char16_t* sourcePath;
    const char16_t* expected; // below the root; nullptr when refused
};

class IPodPathResolveCases : public IPodPathResolveTest, public ::testing::WithParamInterface<ResolveCase>
{};

TEST_P(IPodPathResolveCases, StaysInsideTheIPodRoot)
{
    const QString resolved = IPodPath::resolve(root(), QString::fromUtf16(GetParam().sourcePath));
    if (GetParam().expected)
        EXPECT_EQ(resolved, root() + QString::fromUtf16(GetParam().expected));
    else
        EXPECT_EQ(resolved, QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IPodPathResolveCases,
    ::testing::Values(
        ResolveCase{"Song", u"\\iPod_Control\\Music\\F00\\A.mp3", u"/iPod_Control/Music/F00/A.mp3"},
        ResolveCase{"OtherSpelling", u"\\IPOD_CONTROL\\music\\f00\\a.mp3", u"/iPod_Control/Music/F00/A.mp3"},
        ResolveCase{"SlashesSeparateToo", u"\\iPod_Control/Music/F00/A.mp3", u"/iPod_Control/Music/F00/A.mp3"},
        ResolveCase{"MissingFileInside", u"\\iPod_Control\\Music\\F00\\Gone.mp3", u"/iPod_Control/Music/F00/Gone.mp3"},
        ResolveCase{"LinkInsideTheIPod", u"\\iPod_Control\\Music\\F00\\In.mp3", u"/iPod_Control/Music/F00/In.mp3"},
        ResolveCase{"DotDotBetweenBackslashes", u"\\..\\secret\\s.txt", nullptr},
        ResolveCase{"DotDotBetweenSlashes", u"\\iPod_Control/../../secret/s.txt", nullptr},
        ResolveCase{"DotDotThatStaysInside", u"\\iPod_Control\\Music\\..\\Music\\F00\\A.mp3", nullptr},
        ResolveCase{"DotPart", u"\\iPod_Control\\.\\Music\\F00\\A.mp3", nullptr},
        ResolveCase{"FileLinkLeadingOut", u"\\iPod_Control\\Music\\F00\\Out.mp3", nullptr},
        ResolveCase{"FolderLinkLeadingOut", u"\\iPod_Control\\Music\\F01\\s.txt", nullptr},
        ResolveCase{"MissingFileBelowAFolderLinkLeadingOut", u"\\iPod_Control\\Music\\F01\\Gone.mp3", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinkCase
{
    const char* name;
    const char16_t* sourcePath;
    bool throughLink;
};

class IPodPathLinkCases : public IPodPathResolveTest, public ::testing::WithParamInterface<LinkCase>
{};

// A refused song says whether a link was the reason.
TEST_P(IPodPathLinkCases, TellsALinkOnThePath)
{
    EXPECT_EQ(IPodPath::passesThroughLink(root(), QString::fromUtf16(GetParam().sourcePath)), GetParam().throughLink);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IPodPathLinkCases,
    ::testing::Values(LinkCase{"PlainSong", u"\\iPod_Control\\Music\\F00\\A.mp3", false},
                      LinkCase{"FileLink", u"\\iPod_Control\\Music\\F00\\Out.mp3", true},
                      LinkCase{"FileLinkInOtherSpelling", u"\\ipod_control\\MUSIC\\f00\\out.MP3", true},
                      LinkCase{"FolderLink", u"\\iPod_Control\\Music\\F01\\s.txt", true},
                      LinkCase{"MissingSong", u"\\iPod_Control\\Music\\F00\\Gone.mp3", false},
                      LinkCase{"DotDotBeforeALink", u"\\iPod_Control\\..\\ipod\\iPod_Control\\Music\\F01\\s.txt",
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IPodPathResolveTest, ARootReachedThroughALinkHoldsItsOwnSongs)
{
    const QString linkedRoot = m_dir.filePath(QStringLiteral("ipodlink"));
    EXPECT_EQ(IPodPath::resolve(linkedRoot, QStringLiteral("\\iPod_Control\\Music\\F00\\A.mp3")),
              linkedRoot + QStringLiteral("/iPod_Control/Music/F00/A.mp3"));
    EXPECT_EQ(IPodPath::resolve(linkedRoot, QStringLiteral("\\iPod_Control\\Music\\F00\\Out.mp3")), QString());
}

TEST_F(IPodPathResolveTest, ARootThatIsGoneGivesThePathSoTheCopyFailsAsMissing)
{
    const QString gone = m_dir.filePath(QStringLiteral("unplugged"));
    EXPECT_EQ(IPodPath::resolve(gone, QStringLiteral("\\iPod_Control\\Music\\F00\\A.mp3")),
              gone + QStringLiteral("/iPod_Control/Music/F00/A.mp3"));
}

} // namespace
