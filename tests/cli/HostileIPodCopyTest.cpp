#include "transfer/PathPlatform.h"

#include "QtPrinters.h"
#include "TestIPod.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// zopra-cli copy on an iPod whose database points out of the iPod, hides
// names in the extension and names songs with dots only. A file "secret.txt"
// lies beside the iPod root; the iPod also links to it (where links exist,
// else that song's file is simply missing).
class HostileIPodCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ITunesDbWriter::Database db;
        db.tracks = {
            song(1, QStringLiteral("Fine"), QStringLiteral(":iPod_Control:Music:F00:A.mp3")),
            song(2, QStringLiteral("Climber"), QStringLiteral(":iPod_Control/../../secret.txt")),
            song(3, QStringLiteral("..."), QStringLiteral(":iPod_Control:Music:F00:Y.ssh:rc")),
            song(4, QStringLiteral("Linked"), QStringLiteral(":iPod_Control:Music:F00:L.mp3")),
            song(5, QStringLiteral(".."), QStringLiteral(":iPod_Control:Music:F00:D.mp3")),
            song(6, QStringLiteral("."), QStringLiteral(":iPod_Control:Music:F00:E.bashrc")),
        };
        db.playlists = {{QStringLiteral("Bob"), {1, 2, 3, 4, 5, 6}, {}}};
        ASSERT_FALSE(TestIPod::write(root(), db, true).isEmpty());

        QFile secret(m_dir.filePath(QStringLiteral("secret.txt")));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly | QIODevice::Truncate));
        secret.write("secret");
        secret.close();
        const QString linked = root() + QStringLiteral("/iPod_Control/Music/F00/L.mp3");
        ASSERT_TRUE(QFile::remove(linked));
        QFile::link(m_dir.filePath(QStringLiteral("secret.txt")), linked);
    }

    static ITunesDbWriter::Track song(qint32 id, const QString& title, const QString& location)
    {
        return TestIPod::song(id, title, QStringLiteral("Artist"), QStringLiteral("Album"), QStringLiteral("Pop"),
                              location);
    }

    QString root() const { return m_dir.filePath(QStringLiteral("ipod")); }

    int copy(const QString& out) const
    {
        QProcess process;
        process.start(QStringLiteral(ZOPRA_CLI_PATH),
                      {QStringLiteral("copy"), root(), QStringLiteral("--out"), out, QStringLiteral("--pattern"),
                       QStringLiteral("%t"), QStringLiteral("--m3u"), QStringLiteral("--existing"),
                       QStringLiteral("overwrite")});
        process.closeWriteChannel();
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

    // Every file below the temporary folder outside the iPod, as a relative
    // path, hidden ones included.
    QStringList filesOutsideTheIPod() const
    {
        QStringList files;
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = QDir(m_dir.path()).relativeFilePath(it.next());
            if (!relative.startsWith(QStringLiteral("ipod/")))
                files.append(relative);
        }
        files.sort();
        return files;
    }

    QTemporaryDir m_dir;
};

TEST_F(HostileIPodCopyTest, ReadsNothingOutsideTheIPodAndWritesNoHiddenFile)
{
    // As in a home folder, the folder that a name hidden in an extension
    // would reach already exists, and so does the hidden file that a song
    // named only by its extension would replace.
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("out/.ssh"))));
    QFile mine(m_dir.filePath(QStringLiteral("out/.bashrc")));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();

    const int exitCode = copy(m_dir.filePath(QStringLiteral("out")));

    EXPECT_EQ(exitCode, 1) << "the songs leading out of the iPod fail";
    QStringList expected = {QStringLiteral("out/.bashrc"), QStringLiteral("out/Bob [All Songs].m3u"),
                            QStringLiteral("out/Fine.mp3"), QStringLiteral("out/library.csv"),
                            QStringLiteral("secret.txt")};
    if (PathPlatform::host().leadingDotHides)
        expected << QStringLiteral("out/_.mp3") << QStringLiteral("out/_.bashrc");
    else
        expected << QStringLiteral("out/.mp3");
    expected.sort();
    EXPECT_EQ(filesOutsideTheIPod(), expected);
    for (const QString& file : expected) {
        QFile copied(m_dir.filePath(file));
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        EXPECT_EQ(copied.readAll().contains("secret"), file == QStringLiteral("secret.txt")) << file.toStdString();
    }
    if (PathPlatform::host().leadingDotHides) {
        QFile kept(m_dir.filePath(QStringLiteral("out/.bashrc")));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("mine"));
    }
}

TEST_F(HostileIPodCopyTest, TheOutputFolderIsUsedAsChosen)
{
    if (!PathPlatform::host().folderTakesAnyCharacter)
        GTEST_SKIP() << "this platform cleans the output folder";
    const QString chosen = m_dir.filePath(QStringLiteral("Rock|Pop <\"Live\"> *?"));

    copy(chosen);

    EXPECT_TRUE(QFileInfo::exists(chosen + QStringLiteral("/Fine.mp3")));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("RockPop Live "))));
}

struct LinkReasonCase
{
    const char* language;
    const char* reason;
};

class HostileIPodLinkReason : public HostileIPodCopyTest, public ::testing::WithParamInterface<LinkReasonCase>
{};

// A song whose file is a link leading out of the iPod fails saying so, in
// the language asked for, not with the platform's "Permission denied".
TEST_P(HostileIPodLinkReason, ALinkedSongFailsAsALink)
{
    if (!QFileInfo(root() + QStringLiteral("/iPod_Control/Music/F00/L.mp3")).isSymLink())
        GTEST_SKIP() << "this platform makes no symbolic links";
    QProcess process;
    process.start(QStringLiteral(ZOPRA_CLI_PATH),
                  {QStringLiteral("copy"), root(), QStringLiteral("--out"), m_dir.filePath(QStringLiteral("out")),
                   QStringLiteral("--pattern"), QStringLiteral("%t"), QStringLiteral("--existing"),
                   QStringLiteral("overwrite"), QStringLiteral("--lang"), QString::fromLatin1(GetParam().language)});
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());

    EXPECT_EQ(process.exitCode(), 1);
    const qsizetype song = errors.indexOf(QStringLiteral("L.mp3"));
    ASSERT_GE(song, 0) << errors.toStdString();
    const qsizetype reason = errors.indexOf(QString::fromUtf8(GetParam().reason), song);
    EXPECT_GE(reason, 0) << errors.toStdString();
    EXPECT_LT(errors.mid(song, reason - song).count(u'\n'), 3) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, HostileIPodLinkReason,
                         ::testing::Values(LinkReasonCase{"english", "a link, not a file"},
                                           LinkReasonCase{"german", "eine Verknüpfung, keine Datei"},
                                           LinkReasonCase{"spanish", "un enlace, no un archivo"}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
