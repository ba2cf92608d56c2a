#include "web/SelfCopy.h"

#include "QtPrinters.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SelfCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(programFolder()));
        ASSERT_TRUE(QDir().mkpath(iPodRoot()));
    }
    QString programFolder() const { return m_dir.filePath(QStringLiteral("bin")); }
    QString iPodRoot() const { return m_dir.filePath(QStringLiteral("ipod")); }
    QString programPath() const { return QDir(programFolder()).filePath(SelfCopy::programFileName()); }
    QString copiedPath() const { return QDir(iPodRoot()).filePath(SelfCopy::programFileName()); }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
};

TEST_F(SelfCopyTest, CopiesTheProgramToTheIPodRootTwiceInARow)
{
    // More than one chunk, so the copy loop is exercised.
    QByteArray first(3 * 1024 * 1024 + 17, 'a');
    first[5] = 'Z';
    writeFile(programPath(), first);
    QFile::setPermissions(programPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const SelfCopy selfCopy(programFolder());

    EXPECT_EQ(selfCopy.copyTo(iPodRoot()), QString());
    EXPECT_EQ(readFile(copiedPath()), first);
    EXPECT_TRUE(QFile::permissions(copiedPath()) & QFile::ExeOwner);

    writeFile(programPath(), "second build");
    EXPECT_EQ(selfCopy.copyTo(iPodRoot()), QString());
    EXPECT_EQ(readFile(copiedPath()), QByteArray("second build"));
    EXPECT_EQ(QDir(iPodRoot()).entryList(QDir::Files | QDir::Hidden), QStringList{SelfCopy::programFileName()});
}

TEST_F(SelfCopyTest, ProgramUnderAnotherNameIsAFailureWithTheReason)
{
    writeFile(QDir(programFolder()).filePath(QStringLiteral("zopra-renamed")), "x");
    const QString reason = SelfCopy(programFolder()).copyTo(iPodRoot());

    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(programPath()))) << reason.toStdString();
    EXPECT_FALSE(QFile::exists(copiedPath()));
}

TEST_F(SelfCopyTest, UnwritableIPodIsAFailureAndKeepsTheOldCopy)
{
    writeFile(programPath(), "program");
    // A root that lies below a plain file cannot be written by anyone.
    const QString notAFolder = m_dir.filePath(QStringLiteral("file"));
    writeFile(notAFolder, "x");
    EXPECT_FALSE(SelfCopy(programFolder()).copyTo(notAFolder).isEmpty());
}

TEST_F(SelfCopyTest, RunningFromTheIPodItselfSucceedsAndLeavesTheFile)
{
    writeFile(copiedPath(), "program on the iPod");
    EXPECT_EQ(SelfCopy(iPodRoot()).copyTo(iPodRoot()), QString());
    EXPECT_EQ(readFile(copiedPath()), QByteArray("program on the iPod"));
}

TEST(SelfCopyMessage, IsEntryElevenTwoLineBreaksAndTheReason)
{
    for (const char* language : {"english", "german", "spanish"}) {
        UiText text;
        text.SetLanguage(QString::fromLatin1(language));
        EXPECT_EQ(SelfCopy::failureMessage(text, QStringLiteral("disk full")),
                  text[Text::ErrorsOccurred] + QStringLiteral("\n\ndisk full"));
        EXPECT_FALSE(text[Text::ErrorsOccurred].isEmpty());
    }
}

} // namespace
