#include "transfer/SongTagWriter.h"

#include "AudioFixtures.h"
#include "QtPrinters.h"
#include "RecordingTransferMessages.h"
#include "TransferRunFixture.h"

#include <fileref.h>
#include <tag.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void replaceContent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QString titleOf(const QString& path)
{
    const TagLib::FileRef ref(QFile::encodeName(path).constData(), false);
    return ref.isNull() || !ref.tag() ? QString() : QString::fromStdWString(ref.tag()->title().toWString());
}

SongTagWriter::Outcome writeTitle(const QString& path, const QString& extension)
{
    SongRecord song;
    song.Title = QStringLiteral("New Title");
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return {SongTagWriter::Outcome::End::Failed, file.errorString()};
    return SongTagWriter::write(file, extension, song, {});
}

class TagWriterContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!AudioFixtures::available())
            GTEST_SKIP() << "ffmpeg is not installed";
    }

    // A one-second file of the format `made` names, stored as `name`.
    QString fixture(const QString& made, const QString& name)
    {
        const QString source = m_dir.filePath(QStringLiteral("made.") + made);
        EXPECT_TRUE(AudioFixtures::make(source, {QStringLiteral("title=Old Title")})) << made.toStdString();
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::rename(source, path));
        return path;
    }

    QTemporaryDir m_dir;
};

// Every container takes the title, and its audio stream stays the same.
TEST_F(TagWriterContentTest, EachContainerGetsItsTagsAndKeepsItsAudio)
{
    for (const char* format : {"mp3", "m4a", "wav", "aiff", "flac", "ogg"}) {
        SCOPED_TRACE(format);
        const QString extension = QLatin1String(format);
        const QString path = fixture(extension, QStringLiteral("song.") + extension);
        const QByteArray audio = AudioFixtures::audioMd5(path);
        ASSERT_FALSE(audio.isEmpty());

        EXPECT_EQ(writeTitle(path, extension).end, SongTagWriter::Outcome::End::Written);

        EXPECT_EQ(titleOf(path), QStringLiteral("New Title"));
        EXPECT_EQ(AudioFixtures::audioMd5(path), audio);
    }
}

// Puts the RIFF size and the data chunk's size to 0xFFFFFFFF, as a recorder
// that streams the file writes it.
QByteArray streamed(QByteArray wav)
{
    qToLittleEndian<quint32>(0xFFFFFFFFu, wav.data() + 4);
    const qsizetype data = wav.indexOf("data");
    if (data > 0)
        qToLittleEndian<quint32>(0xFFFFFFFFu, wav.data() + data + 4);
    return wav;
}

struct UntouchedCase
{
    const char* name;
    const char* made;      // the format the file really has
    const char* extension; // the one its name says
    std::function<QByteArray(QByteArray)> damage;
    const char* reason;
};

void PrintTo(const UntouchedCase& c, std::ostream* out)
{
    *out << c.name;
}

QByteArray halved(QByteArray content)
{
    return content.left(content.size() / 2);
}

class UntouchedFileTest : public TagWriterContentTest, public ::testing::WithParamInterface<UntouchedCase>
{};

TEST_P(UntouchedFileTest, IsLeftByteForByte)
{
    const UntouchedCase& c = GetParam();
    const QString path = fixture(QLatin1String(c.made), QStringLiteral("song.") + QLatin1String(c.extension));
    if (c.damage)
        replaceContent(path, c.damage(contentOf(path)));
    const QByteArray before = contentOf(path);
    ASSERT_FALSE(before.isEmpty());

    const SongTagWriter::Outcome outcome = writeTitle(path, QLatin1String(c.extension));

    EXPECT_EQ(outcome.end, SongTagWriter::Outcome::End::Skipped);
    EXPECT_EQ(outcome.reason, QLatin1String(c.reason));
    EXPECT_TRUE(contentOf(path) == before);
}

const char* const kSizes = "the sizes its chunks state do not match its length";

INSTANTIATE_TEST_SUITE_P(
    Cases, UntouchedFileTest,
    ::testing::Values(UntouchedCase{"AacNamedMp3", "m4a", "mp3", {}, "its content is MP4, not MP3 as its name says"},
                      UntouchedCase{"WavNamedMp3", "wav", "mp3", {}, "its content is WAV, not MP3 as its name says"},
                      UntouchedCase{"Mp3NamedM4a", "mp3", "m4a", {}, "its content is MP3, not MP4 as its name says"},
                      UntouchedCase{"FlacNamedWav", "flac", "wav", {}, "its content is FLAC, not WAV as its name says"},
                      UntouchedCase{"TextNamedMp3", "wav", "mp3", [](QByteArray) { return QByteArray(4096, 'x'); },
                                    "its content is no audio format known here, not MP3 as its name says"},
                      UntouchedCase{"WavCutShort", "wav", "wav", halved, kSizes},
                      UntouchedCase{"WavStreamed", "wav", "wav", streamed, kSizes},
                      UntouchedCase{"AiffCutShort", "aiff", "aiff", halved, kSizes},
                      UntouchedCase{"Mp4CutShort", "m4a", "m4a", halved, kSizes}),
    [](const auto& info) { return std::string(info.param.name); });

// In a run, such a file is copied as it is and the log names it.
class LyingNameRunTest : public TransferRunFixture
{};

TEST_F(LyingNameRunTest, AnAacFileNamedMp3IsCopiedAsItIsAndNamedInTheLog)
{
    if (!AudioFixtures::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("song.m4a"));
    ASSERT_TRUE(AudioFixtures::make(made));
    const QByteArray content = contentOf(made);
    m_box.enableLog();
    append(m_box.addSong(QStringLiteral("\\iPod_Control\\Music\\F00\\ABCD.mp3"), QStringLiteral("Dusk"),
                         QStringLiteral("Anna"), QStringLiteral("Evenings"), content));
    m_request.details.tags = SongTags::IPod;

    const TransferResult result = run();

    EXPECT_EQ(result.copied, 1);
    EXPECT_TRUE(m_box.readOutput(QStringLiteral("Anna/Evenings/Dusk.mp3")) == content);
    const QString line =
        QStringLiteral("Song details not written = [%1\\Anna\\Evenings\\Dusk.mp3] its content is MP4, not MP3 as its "
                       "name says")
            .arg(m_box.outputFolder());
    EXPECT_TRUE(m_box.logLines().contains(line)) << m_box.logLines().join(u'\n').toStdString();
}

} // namespace
