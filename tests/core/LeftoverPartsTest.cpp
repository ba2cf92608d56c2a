#include "transfer/LeftoverParts.h"
#include "QtPrinters.h"
#include "RecordingTransferMessages.h"
#include "TransferSandbox.h"
#include "settings/UiText.h"
#include "transfer/TransferRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The id of a process that has ended.
qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted())
        return -1;
    const qint64 id = process.processId();
    process.waitForFinished();
    return id;
}

QString part(qint64 processId, const char* rest = "0123abcd")
{
    return QStringLiteral(".zopra-%1-%2.part").arg(processId).arg(QLatin1String(rest));
}

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("partial");
}

TEST(LeftoverPartsTest, RemovesOnlyThePartsOfProcessesThatNoLongerRun)
{
    const qint64 ended = endedProcessId();
    if (ended <= 0)
        GTEST_SKIP() << "no process can be started here";
    QTemporaryDir dir;
    const QStringList kept{part(QCoreApplication::applicationPid()),
                           part(1),
                           QStringLiteral(".zopra-0123abcd.part"),
                           part(ended, "notes"),
                           QStringLiteral("song.mp3"),
                           QStringLiteral("zopra-%1-0123abcd.part").arg(ended)};
    for (const QString& name : kept + QStringList{part(ended)})
        touch(dir.filePath(name));

    const QStringList removed = LeftoverParts::removeStale(dir.path());

    EXPECT_EQ(removed, QStringList({dir.filePath(part(ended))}));
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected = kept;
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(LeftoverPartsTest, ARunRemovesTheLeftoversOfAKilledRunInTheFoldersItWritesTo)
{
    const qint64 ended = endedProcessId();
    if (ended <= 0)
        GTEST_SKIP() << "no process can be started here";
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
    touch(box.outputFolder() + QStringLiteral("/Artist/Album/") + part(ended));
    touch(box.outputFolder() + QStringLiteral("/Artist/") + part(ended)); // not written to

    TransferRun(request, uiText, DebugLog(box.programFolder()), {}).run();

    EXPECT_EQ(box.outputFiles(),
              QStringList({QStringLiteral("Artist/") + part(ended), QStringLiteral("Artist/Album/One.mp3")}));
    EXPECT_EQ(box.logLines().filter(QStringLiteral("Removed leftover")).size(), 1);
}

} // namespace
