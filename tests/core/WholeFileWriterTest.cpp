#include "core/WholeFileWriter.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Step = WholeFileWriter::Step;

// A save file whose writes fail as on a full disk, or whose place is taken
// by a folder as soon as the bytes are written, so that putting it there
// fails.
class TroubledSaveFile : public QSaveFile
{
public:
    enum class Trouble { FullDisk, FolderInItsPlace };

    TroubledSaveFile(const QString& path, Trouble trouble) : QSaveFile(path), m_trouble(trouble) {}

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_trouble == Trouble::FullDisk) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 written = QSaveFile::writeData(data, length);
        QFile::remove(fileName());
        QDir().mkdir(fileName());
        return written;
    }

private:
    Trouble m_trouble;
};

struct StepCase
{
    const char* name;
    const char* fileName;
    std::function<std::unique_ptr<QSaveFile>(const QString& path)> makeFile;
    Step failed;
};

class WholeFileWriterSteps : public ::testing::TestWithParam<StepCase>
{
protected:
    QTemporaryDir m_dir;
};

// Every case but the last writes over an earlier file (or into a folder that
// is not there); a failure names its step and reason, leaves no temporary
// file and changes nothing at the file's place.
TEST_P(WholeFileWriterSteps, NameTheStepThatFailedAndKeepTheEarlierFile)
{
    ASSERT_TRUE(m_dir.isValid());
    const StepCase& c = GetParam();
    const QString path = m_dir.filePath(QString::fromUtf8(c.fileName));
    QFile earlier(path);
    const bool hadEarlier = earlier.open(QIODevice::WriteOnly) && earlier.write("earlier\n") == 8;
    earlier.close();
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    std::unique_ptr<QSaveFile> file = c.makeFile(path);
    const WholeFileWriter::Outcome outcome = WholeFileWriter::write(*file, QByteArray("new content\n"));
    file.reset();

    EXPECT_EQ(outcome.failed, c.failed);
    EXPECT_EQ(outcome.ok(), c.failed == Step::None);
    EXPECT_EQ(outcome.reason.isEmpty(), c.failed == Step::None) << outcome.reason.toStdString();
    EXPECT_EQ(outcome.byStep(1, 2, 3), c.failed == Step::Open ? 1 : c.failed == Step::Write ? 2 : 3);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    if (c.failed == Step::None) {
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), QByteArray("new content\n"));
    } else if (c.failed == Step::Write) {
        ASSERT_TRUE(hadEarlier);
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("earlier\n"));
    }
}

std::unique_ptr<QSaveFile> plain(const QString& path)
{
    return std::make_unique<QSaveFile>(path);
}

std::unique_ptr<QSaveFile> troubled(const QString& path, TroubledSaveFile::Trouble trouble)
{
    return std::make_unique<TroubledSaveFile>(path, trouble);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeFileWriterSteps,
                         ::testing::Values(StepCase{"FolderMissing", "missing/list.m3u", plain, Step::Open},
                                           StepCase{"DiskFull", "list.m3u",
                                                    [](const QString& p) {
                                                        return troubled(p, TroubledSaveFile::Trouble::FullDisk);
                                                    },
                                                    Step::Write},
                                           StepCase{"PlaceTaken", "list.m3u",
                                                    [](const QString& p) {
                                                        return troubled(p, TroubledSaveFile::Trouble::FolderInItsPlace);
                                                    },
                                                    Step::Commit},
                                           StepCase{"Written", "list.m3u", plain, Step::None}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

} // namespace
