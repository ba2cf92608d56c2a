#pragma once

#include "ProgramRun.h"
#include "core/IPodPath.h"
#include "device/DemoIPod.h"
#include "library/SongIndex.h"
#include "library/artwork/ArtworkLibrary.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"
#include "transfer/OutputPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using CopyRun = ProgramRun;

// Runs a copy of zopra-cli placed in its own folder, so that debug.txt there
// switches its log on without touching the build folder.
class CopyCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("bin")));
        m_cli = m_dir.filePath(QStringLiteral("bin/zopra-cli"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOPRA_CLI_PATH), m_cli));
        QString error;
        ASSERT_TRUE(DemoIPod::write(root(), &error)) << error.toStdString();
        m_uiText.SetLanguage(QStringLiteral("english"));
        ASSERT_TRUE(DatabaseLoad::LoadDatabase(IPodPath::databaseFile(root()), m_library, m_uiText).readable);
    }

    QString root() const { return m_dir.filePath(QStringLiteral("ipod")); }
    QString out() const { return m_dir.filePath(QStringLiteral("out")); }

    CopyRun copy(QStringList args, const QByteArray& input = {}) const
    {
        return runProgram(m_cli, QStringList{QStringLiteral("copy"), root()} + args, input);
    }

    // Starts a copy of the master playlist that the test then interrupts.
    void start(QProcess& process, QStringList args) const
    {
        args.prepend(root());
        args.prepend(QStringLiteral("copy"));
        process.start(m_cli, args);
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForStarted());
    }

    // Gives the song a large source file without using the space, so that
    // its copy takes long enough to be caught in the middle.
    void makeLarge(const SongRecord& song, int megabytes = 1024) const
    {
        QFile file(IPodPath::resolve(root(), song.SourcePath));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(qint64(megabytes) << 20));
    }

    // True once the process says, with --verbose, that the song's first
    // bytes are written: its copy is under way. Read line by line from
    // standard error, so the test waits on the child, not on a clock.
    static bool waitUntilCopying(QProcess& process, const SongRecord& song)
    {
        const QByteArray line =
            (QStringLiteral("copying: ") + song.Artist + QStringLiteral(" - ") + song.Title).toUtf8();
        process.setReadChannel(QProcess::StandardError);
        for (;;) {
            while (process.canReadLine()) {
                if (process.readLine().trimmed() == line)
                    return true;
            }
            if (!process.waitForReadyRead(60000))
                return false;
        }
    }

    QList<const SongRecord*> playlistSongs(qsizetype playlist) const
    {
        QList<const SongRecord*> songs;
        for (qsizetype index : SongIndex(m_library.SongTable).songsOf(m_library.PlaylistTable[playlist]))
            songs.append(&m_library.SongTable[index]);
        return songs;
    }

    // The destination under the default pattern, built from the record's
    // fields; the demo's names hold nothing that cleaning would change
    // except what ensureValidFileString removes.
    QString destinationOf(const SongRecord& song) const
    {
        QStringList parts = {song.Artist, song.Album, song.Title};
        for (QString& part : parts)
            OutputPath::ensureValidFileString(part, false);
        return out() + u'/' + parts.join(u'/') + OutputPath::sourceExtension(song.SourcePath);
    }

    // The cover.jpg of the song's album folder and the iPod's picture that it
    // must hold; no file when the iPod has no picture for the song.
    QHash<QString, QByteArray> coversOf(const QList<const SongRecord*>& songs) const
    {
        ArtworkLibrary art;
        art.load(root());
        QHash<QString, QByteArray> covers;
        for (const SongRecord* song : songs) {
            const QByteArray jpeg = art.jpegFor(song->ArtworkLink, song->DbId);
            if (!jpeg.isEmpty())
                covers.insert(QFileInfo(destinationOf(*song)).path() + QStringLiteral("/cover.jpg"), jpeg);
        }
        return covers;
    }

    QByteArray read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QByteArray sourceBytes(const SongRecord& song) const { return read(IPodPath::resolve(root(), song.SourcePath)); }

    QStringList filesBelow(const QString& folder) const
    {
        QStringList files;
        QDir dir(folder);
        for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (info.isDir())
                files += filesBelow(info.filePath());
            else
                files.append(info.filePath());
        }
        return files;
    }

    QTemporaryDir m_dir;
    QString m_cli;
    UiText m_uiText;
    Library m_library;
};
