#include "transfer/LeftoverParts.h"
#include "QtPrinters.h"
#include "RecordingTransferMessages.h"
#include "TransferSandbox.h"
#include "settings/UiText.h"
#include "transfer/TemporaryOutput.h"
#include "transfer/TransferRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDateTime kMade(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);

QString part(qint64 processId, const char* rest = "0123abcd")
{
    return QStringLiteral(".zopra-%1-%2.part").arg(processId).arg(QLatin1String(rest));
}

void touch(const QString& path, const QDateTime& modified = kMade)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write("partial");
    file.flush();
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A disk without unnamed files, where every temporary file has a name.
class NamedFilesOnly : public FilePlacementCalls
{
public:
    int openUnnamed(const QString&) const override { return -1; }
};

// Another run, on another machine or in a container, where its process id
// means nothing: it holds a lock on the file it writes, as `flock` does here.
class OtherRun
{
public:
    explicit OtherRun(const QString& path)
    {
        m_process.start(QStringLiteral("flock"), {QStringLiteral("-x"), path, QStringLiteral("sh"),
                                                  QStringLiteral("-c"), QStringLiteral("echo held; exec cat")});
    }
    ~OtherRun() { finish(); }

    bool holds() { return m_process.waitForReadyRead(30000) && m_process.readAll().startsWith("held"); }
    void finish()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(30000);
    }

private:
    QProcess m_process;
};

// Ten minutes after a file was last written, only a lock keeps it, whatever
// process id its name has (1 runs on every machine).
TEST(LeftoverPartsTest, RemovesOnlyThePartsNoRunHoldsOnceTheyAreOld)
{
    QTemporaryDir dir;
    const QStringList kept{QStringLiteral(".zopra-0123abcd.part"), part(7, "notes"), QStringLiteral("song.mp3"),
                           QStringLiteral("zopra-7-0123abcd.part")};
    const QStringList stale{part(1, "00000001"), part(7)};
    for (const QString& name : kept + stale)
        touch(dir.filePath(name));
    touch(dir.filePath(part(2, "00000002")), kMade.addSecs(5 * 60)); // just made: its lock may be a moment away

    QStringList removed = LeftoverParts::removeStale(dir.path(), kMade.addSecs(10 * 60));

    removed.sort();
    EXPECT_EQ(removed, QStringList({dir.filePath(stale[0]), dir.filePath(stale[1])}));
    QStringList expected = kept + QStringList{part(2, "00000002")};
    expected.sort();
    EXPECT_EQ(filesIn(dir.path()), expected);
}

TEST(LeftoverPartsTest, AFileAnotherRunHoldsIsKeptWhateverItsProcessIdAndAge)
{
    if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
        GTEST_SKIP() << "no flock here";
    QTemporaryDir dir;
    // A process id above Linux's largest: no process here has it.
    const QString held = dir.filePath(part(4194304));
    touch(held);
    OtherRun other(held);
    ASSERT_TRUE(other.holds());

    EXPECT_TRUE(LeftoverParts::removeStale(dir.path()).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(held));

    other.finish();
    EXPECT_EQ(LeftoverParts::removeStale(dir.path()), QStringList{held});
}

TEST(LeftoverPartsTest, TheFileOfACopyInProgressIsKept)
{
    QTemporaryDir dir;
    const NamedFilesOnly calls;
    TemporaryOutput output(calls);
    ASSERT_TRUE(output.open(dir.path()));
    const QStringList parts = filesIn(dir.path());
    ASSERT_EQ(parts.size(), 1);
    touch(dir.filePath(parts.front()));

    EXPECT_TRUE(LeftoverParts::removeStale(dir.path()).isEmpty());
    EXPECT_EQ(output.commit(dir.filePath(QStringLiteral("song.mp3")), false), TemporaryOutput::Commit::Placed);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("song.mp3")});
}

TEST(LeftoverPartsTest, ARunRemovesTheLeftoversOfAKilledRunInTheFoldersItWritesTo)
{
    const qint64 maker = 7; // a process of a killed run, wherever it ran
    TransferSandbox box;
    box.enableLog();
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    TransferRequest request;
    request.outputFolderText = box.outputFolder();
    request.pattern = QStringLiteral("%a\\%b\\%t");
    request.IPodDrive = box.ipodRoot();
    SongRow row = box.addSong(QStringLiteral("\\iPod_Control\\Music\\F00\\AAAA.mp3"), QStringLiteral("One"),
                              QStringLiteral("Artist"), QStringLiteral("Album"), "new");
    row.songIndex = 0;
    request.songTable.append(TransferSandbox::recordOf(row));
    request.rows.append(row);
    touch(box.outputFolder() + QStringLiteral("/Artist/Album/") + part(maker));
    touch(box.outputFolder() + QStringLiteral("/Artist/") + part(maker)); // not written to

    TransferRun(request, uiText, DebugLog(box.programFolder()), {}).run();

    EXPECT_EQ(box.outputFiles(),
              QStringList({QStringLiteral("Artist/") + part(maker), QStringLiteral("Artist/Album/One.mp3")}));
    EXPECT_EQ(box.logLines().filter(QStringLiteral("Removed leftover")).size(), 1);
}

} // namespace
