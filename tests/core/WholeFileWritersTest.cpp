#include "device/DemoIPod.h"
#include "library/artwork/ArtworkDbWriter.h"
#include "web/SelfCopy.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each writer of whole files whose target's place is taken by a folder
// fails, naming the target and the system's reason, and leaves no
// temporary file beside it ("ArtworkDB.aBc123") nor anything in the folder.
struct WriterCase
{
    const char* name;
    QString target; // below the iPod's root; empty: the program's file
    std::function<QString(const QString& programFolder, const QString& root)> write; // the error, empty on success
};

class WholeFileWriters : public ::testing::TestWithParam<WriterCase>
{
protected:
    QTemporaryDir m_dir;
};

TEST_P(WholeFileWriters, APlaceTakenByAFolderIsAFailureNamingTheFileAndTheReason)
{
    ASSERT_TRUE(m_dir.isValid());
    const WriterCase& c = GetParam();
    const QString programFolder = m_dir.filePath(QStringLiteral("bin"));
    const QString root = m_dir.filePath(QStringLiteral("ipod"));
    ASSERT_TRUE(QDir().mkpath(programFolder));
    QFile program(QDir(programFolder).filePath(SelfCopy::programFileName()));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly) && program.write("program") == 7);
    program.close();
    const QString target = QDir(root).filePath(c.target.isEmpty() ? SelfCopy::programFileName() : c.target);
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/inside")));

    const QString error = c.write(programFolder, root);

    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(target) + QStringLiteral(": "))) << error.toStdString();
    const QString reason = error.mid(error.indexOf(QDir::toNativeSeparators(target)) + target.size() + 2);
    EXPECT_FALSE(reason.trimmed().isEmpty()) << error.toStdString();
    EXPECT_EQ(QFileInfo(target)
                  .dir()
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .filter(QFileInfo(target).fileName()),
              QStringList{QFileInfo(target).fileName()});
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("inside")});
}

QString demo(const QString&, const QString& root)
{
    QString error;
    return DemoIPod::write(root, &error) ? QString() : error;
}

QString artwork(const QString&, const QString& root)
{
    QString error;
    ArtworkDbWriter writer;
    return writer.writeTo(root, &error) ? QString() : error;
}

QString selfCopy(const QString& programFolder, const QString& root)
{
    return SelfCopy(programFolder).copyTo(root);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WholeFileWriters,
    ::testing::Values(WriterCase{"SelfCopy", {}, selfCopy},
                      WriterCase{"DemoDatabase", QStringLiteral("iPod_Control/iTunes/iTunesDB"), demo},
                      WriterCase{"ArtworkDatabase", QStringLiteral("iPod_Control/Artwork/ArtworkDB"), artwork}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
