#include "transfer/TemporaryOutput.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Result = FilePlacementCalls::Result;

// A file system like FAT through FUSE: no unnamed files, no rename that
// refuses, no hard links. The hooks let a test put a file at the destination
// just before the name is taken, or fail the final rename.
class NoLinkCalls : public FilePlacementCalls
{
public:
    int openUnnamed(const QString&) const override { return -1; }
    Result renameNoReplace(const QString&, const QString&) const override
    {
        return {Result::End::Unsupported, QStringLiteral("Invalid argument")};
    }
    Result link(const QString&, const QString&) const override
    {
        return {Result::End::Unsupported, QStringLiteral("Operation not permitted")};
    }
    Result createExclusive(const QString& path) const override
    {
        if (beforeCreate)
            beforeCreate(path);
        return FilePlacementCalls::createExclusive(path);
    }
    Result renameOver(const QString& from, const QString& destination) const override
    {
        if (renameFails)
            return {Result::End::Failed, QStringLiteral("Input/output error")};
        return FilePlacementCalls::renameOver(from, destination);
    }

    std::function<void(const QString&)> beforeCreate;
    bool renameFails = false;
};

class TemporaryOutputTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    TemporaryOutput::Commit place(const QByteArray& content, const QString& name, bool replace)
    {
        TemporaryOutput output(m_calls);
        EXPECT_TRUE(output.open(m_dir.path())) << output.errorString().toStdString();
        EXPECT_FALSE(output.isUnnamed());
        output.file().write(content);
        const TemporaryOutput::Commit commit = output.commit(path(name), replace);
        m_error = output.errorString();
        return commit;
    }

    QTemporaryDir m_dir;
    NoLinkCalls m_calls;
    QString m_error;
};

TEST_F(TemporaryOutputTest, WithoutLinksANewFileIsPlacedWhole)
{
    EXPECT_EQ(place("new song", QStringLiteral("song.mp3"), false), TemporaryOutput::Commit::Placed);
    EXPECT_EQ(read(QStringLiteral("song.mp3")), QByteArray("new song"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("song.mp3")});
}

TEST_F(TemporaryOutputTest, WithoutLinksAFileThereIsReplacedOnlyWhenChosen)
{
    write(QStringLiteral("song.mp3"), "old");
    EXPECT_EQ(place("new", QStringLiteral("song.mp3"), false), TemporaryOutput::Commit::Occupied);
    EXPECT_EQ(read(QStringLiteral("song.mp3")), QByteArray("old"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("song.mp3")});

    EXPECT_EQ(place("new", QStringLiteral("song.mp3"), true), TemporaryOutput::Commit::Placed);
    EXPECT_EQ(read(QStringLiteral("song.mp3")), QByteArray("new"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("song.mp3")});
}

// Another run puts its file there after this one decided to write a new one:
// that file is kept.
TEST_F(TemporaryOutputTest, WithoutLinksAFileThatAppearedMeanwhileIsKept)
{
    m_calls.beforeCreate = [this](const QString&) { write(QStringLiteral("song.mp3"), "theirs"); };
    EXPECT_EQ(place("mine", QStringLiteral("song.mp3"), false), TemporaryOutput::Commit::Occupied);
    EXPECT_EQ(read(QStringLiteral("song.mp3")), QByteArray("theirs"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("song.mp3")});
}

TEST_F(TemporaryOutputTest, WithoutLinksAFailedRenameLeavesNoFileBehind)
{
    m_calls.renameFails = true;
    EXPECT_EQ(place("new", QStringLiteral("song.mp3"), false), TemporaryOutput::Commit::Failed);
    EXPECT_EQ(m_error, QStringLiteral("Input/output error"));
    EXPECT_TRUE(files().isEmpty()) << files().join(u' ').toStdString();
}

} // namespace
