#include "library/AudioFileMaker.h"
#include "settings/UiText.h"
#include "transfer/SongTagWriter.h"
#include "transfer/TransferRun.h"

#include "AudioFixtures.h"
#include "FakeCoverSource.h"
#include "QtPrinters.h"
#include "RecordingTransferMessages.h"
#include "TransferSandbox.h"

#include <attachedpictureframe.h>
#include <fileref.h>
#include <flacfile.h>
#include <id3v2tag.h>
#include <mp4file.h>
#include <mpegfile.h>
#include <popularimeterframe.h>
#include <tpropertymap.h>
#include <wavfile.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

const QString kMusic = QStringLiteral("\\iPod_Control\\Music\\F00\\");

QString str(const TagLib::String& text)
{
    return QString::fromStdString(text.to8Bit(true));
}

QString property(const QString& path, const char* key)
{
    const TagLib::FileRef ref(QFile::encodeName(path).constData(), false);
    if (ref.isNull())
        return QStringLiteral("<unreadable>");
    return str(ref.file()->properties()[key].toString(TagLib::String("|")));
}

// Songs whose files are real MP3 and M4A audio, some without tags, some with
// wrong ones, one with its own picture; the database's details differ from
// all of them.
class SongDetailsCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!AudioFixtures::available())
            GTEST_SKIP() << "ffmpeg is not installed";
        m_uiText.SetLanguage(QStringLiteral("english"));
        m_request.outputFolderText = m_box.outputFolder();
        m_request.pattern = QStringLiteral("%a\\%b\\%t");
        m_request.IPodDrive = m_box.ipodRoot();
        m_request.covers = m_covers;
        m_hooks.messages = &m_messages;
        m_red = AudioFixtures::jpeg(QStringLiteral("red"));
        m_blue = AudioFixtures::jpeg(QStringLiteral("blue"));
        ASSERT_FALSE(m_red.isEmpty());
        m_covers->byAlbum.insert(QStringLiteral("Mornings"), m_red);
        m_covers->byAlbum.insert(QStringLiteral("Evenings"), m_red);

        SongRecord full;
        full.Title = QStringLiteral("Dawn Chorus");
        full.Artist = QStringLiteral("Anna");
        full.Album = QStringLiteral("Mornings");
        full.AlbumArtist = QStringLiteral("Various Artists");
        full.Genre = QStringLiteral("Ambient");
        full.Composer = QStringLiteral("J. S. Bach");
        full.Year = QStringLiteral("1999");
        full.Track = QStringLiteral("03");
        full.Tracks = 12;
        full.Disc = 1;
        full.Discs = 2;
        full.Compilation = true;
        full.Rating = 80;
        full.PlayCount = 41;
        add(QStringLiteral("plain.mp3"), {}, full);

        // The database leaves genre and year empty: the file's stay.
        SongRecord partial;
        partial.Title = QStringLiteral("Right Title");
        partial.Artist = QStringLiteral("Bo");
        partial.Album = QStringLiteral("Evenings");
        partial.Rating = 20;
        add(QStringLiteral("wrong.mp3"),
            {QStringLiteral("title=Wrong"), QStringLiteral("artist=Nobody"), QStringLiteral("album=Nothing"),
             QStringLiteral("genre=Noise"), QStringLiteral("date=1900")},
            partial);

        SongRecord own = full;
        own.Title = QStringLiteral("Own Picture");
        add(QStringLiteral("own.mp3"), {QStringLiteral("title=Old")}, own, m_blue);

        SongRecord aac = full;
        aac.Title = QStringLiteral("Dusk");
        add(QStringLiteral("plain.m4a"), {}, aac);

        SongRecord wrongAac = partial;
        wrongAac.Title = QStringLiteral("Right Aac");
        add(QStringLiteral("wrong.m4a"), {QStringLiteral("title=Wrong"), QStringLiteral("genre=Noise")}, wrongAac);
    }

    // Makes the file on the iPod; `picture` is embedded as the file's own.
    void add(const QString& name, const QStringList& metadata, SongRecord song, const QByteArray& picture = {})
    {
        const QString made = m_fixtures.filePath(name);
        ASSERT_TRUE(AudioFixtures::make(made, metadata)) << name.toStdString();
        if (!picture.isEmpty())
            embedOwnPicture(made, picture);
        QFile file(made);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        SongRow row = m_box.addSong(kMusic + name, song.Title, song.Artist, song.Album, file.readAll());
        song.SourcePath = row.SourcePath;
        row.songIndex = m_request.songTable.size();
        m_request.songTable.append(song);
        m_request.rows.append(row);
    }

    static void embedOwnPicture(const QString& path, const QByteArray& picture)
    {
        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        auto* frame = new TagLib::ID3v2::AttachedPictureFrame();
        frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        frame->setMimeType("image/jpeg");
        frame->setPicture(TagLib::ByteVector(picture.constData(), static_cast<unsigned>(picture.size())));
        file.ID3v2Tag(true)->addFrame(frame);
        file.save();
    }

    TransferResult run(SongTags tags)
    {
        m_request.details = {tags, true, true};
        TransferRun transfer(m_request, m_uiText, DebugLog(m_box.programFolder()), m_hooks);
        return transfer.run();
    }

    QString out(const QString& relative) const { return m_box.outputFolder() + u'/' + relative; }
    QString source(const QString& name) const
    {
        return m_box.ipodRoot() + QStringLiteral("/iPod_Control/Music/F00/") + name;
    }

    QTemporaryDir m_fixtures;
    TransferSandbox m_box;
    UiText m_uiText;
    TransferRequest m_request;
    TransferHooks m_hooks;
    RecordingTransferMessages m_messages;
    std::shared_ptr<FakeCoverSource> m_covers = std::make_shared<FakeCoverSource>();
    QByteArray m_red;
    QByteArray m_blue;
};

TEST_F(SongDetailsCopy, AsTheIPodShowsThemWritesEveryFieldTheDatabaseHas)
{
    const TransferResult result = run(SongTags::IPod);
    EXPECT_EQ(result.copied, 5);
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(m_messages.failures, QStringList());

    for (const QString& copy :
         {out(QStringLiteral("Anna/Mornings/Dawn Chorus.mp3")), out(QStringLiteral("Anna/Mornings/Dusk.m4a"))}) {
        SCOPED_TRACE(copy.toStdString());
        EXPECT_EQ(property(copy, "ARTIST"), QStringLiteral("Anna"));
        EXPECT_EQ(property(copy, "ALBUM"), QStringLiteral("Mornings"));
        EXPECT_EQ(property(copy, "ALBUMARTIST"), QStringLiteral("Various Artists"));
        EXPECT_EQ(property(copy, "GENRE"), QStringLiteral("Ambient"));
        EXPECT_EQ(property(copy, "COMPOSER"), QStringLiteral("J. S. Bach"));
        EXPECT_EQ(property(copy, "DATE"), QStringLiteral("1999"));
        EXPECT_EQ(property(copy, "TRACKNUMBER"), QStringLiteral("3/12"));
        EXPECT_EQ(property(copy, "DISCNUMBER"), QStringLiteral("1/2"));
        EXPECT_EQ(property(copy, "COMPILATION"), QStringLiteral("1"));
    }
    EXPECT_EQ(property(out(QStringLiteral("Anna/Mornings/Dawn Chorus.mp3")), "TITLE"), QStringLiteral("Dawn Chorus"));
    EXPECT_EQ(property(out(QStringLiteral("Anna/Mornings/Dusk.m4a")), "TITLE"), QStringLiteral("Dusk"));

    // Empty in the database: the file's own value stays.
    for (const QString& copy :
         {out(QStringLiteral("Bo/Evenings/Right Title.mp3")), out(QStringLiteral("Bo/Evenings/Right Aac.m4a"))}) {
        SCOPED_TRACE(copy.toStdString());
        EXPECT_EQ(property(copy, "GENRE"), QStringLiteral("Noise"));
        EXPECT_EQ(property(copy, "ARTIST"), QStringLiteral("Bo"));
        EXPECT_EQ(property(copy, "ALBUM"), QStringLiteral("Evenings"));
        EXPECT_EQ(property(copy, "COMPILATION"), QString());
    }
    EXPECT_EQ(property(out(QStringLiteral("Bo/Evenings/Right Title.mp3")), "TITLE"), QStringLiteral("Right Title"));
    EXPECT_EQ(property(out(QStringLiteral("Bo/Evenings/Right Title.mp3")), "DATE"), QStringLiteral("1900"));
}

TEST_F(SongDetailsCopy, RatingPlayCountAndCoverTakeTheFormsPlayersRead)
{
    ASSERT_EQ(run(SongTags::IPod).copied, 5);

    TagLib::MPEG::File mp3(QFile::encodeName(out(QStringLiteral("Anna/Mornings/Dawn Chorus.mp3"))).constData(), false);
    ASSERT_TRUE(mp3.hasID3v2Tag());
    // No short old tag is added at the end of a file that had none.
    EXPECT_FALSE(mp3.hasID3v1Tag());
    TagLib::ID3v2::Tag* tag = mp3.ID3v2Tag();
    EXPECT_EQ(tag->header()->majorVersion(), 4u);
    ASSERT_EQ(tag->frameList("POPM").size(), 1u);
    auto* popm = dynamic_cast<TagLib::ID3v2::PopularimeterFrame*>(tag->frameList("POPM").front());
    ASSERT_NE(popm, nullptr);
    EXPECT_EQ(popm->rating(), 196);
    EXPECT_EQ(popm->counter(), 41u);
    ASSERT_EQ(tag->frameList("PCNT").size(), 1u);
    EXPECT_EQ(tag->frameList("PCNT").front()->render().mid(10), TagLib::ByteVector::fromUInt(41));
    ASSERT_EQ(tag->frameList("APIC").size(), 1u);
    auto* apic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(tag->frameList("APIC").front());
    ASSERT_NE(apic, nullptr);
    EXPECT_EQ(apic->type(), TagLib::ID3v2::AttachedPictureFrame::FrontCover);
    EXPECT_EQ(str(apic->mimeType()), QStringLiteral("image/jpeg"));
    EXPECT_TRUE(apic->picture() == TagLib::ByteVector(m_red.constData(), static_cast<unsigned>(m_red.size())));

    // One star; no plays, so no counter.
    TagLib::MPEG::File once(QFile::encodeName(out(QStringLiteral("Bo/Evenings/Right Title.mp3"))).constData(), false);
    ASSERT_EQ(once.ID3v2Tag()->frameList("POPM").size(), 1u);
    EXPECT_EQ(dynamic_cast<TagLib::ID3v2::PopularimeterFrame*>(once.ID3v2Tag()->frameList("POPM").front())->rating(),
              1);
    EXPECT_TRUE(once.ID3v2Tag()->frameList("PCNT").isEmpty());

    // The file's own picture is kept, the device's not added.
    TagLib::MPEG::File own(QFile::encodeName(out(QStringLiteral("Anna/Mornings/Own Picture.mp3"))).constData(), false);
    ASSERT_EQ(own.ID3v2Tag()->frameList("APIC").size(), 1u);
    auto* ownPicture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(own.ID3v2Tag()->frameList("APIC").front());
    EXPECT_TRUE(ownPicture->picture() == TagLib::ByteVector(m_blue.constData(), static_cast<unsigned>(m_blue.size())));

    TagLib::MP4::File m4a(QFile::encodeName(out(QStringLiteral("Anna/Mornings/Dusk.m4a"))).constData(), false);
    ASSERT_TRUE(m4a.isValid());
    EXPECT_EQ(str(m4a.tag()->item("rate").toStringList().toString()), QStringLiteral("80"));
    EXPECT_EQ(str(m4a.tag()->item("----:com.apple.iTunes:PLAY_COUNT").toStringList().toString()), QStringLiteral("41"));
    const TagLib::MP4::CoverArtList covers = m4a.tag()->item("covr").toCoverArtList();
    ASSERT_EQ(covers.size(), 1u);
    EXPECT_EQ(covers.front().format(), TagLib::MP4::CoverArt::JPEG);
    EXPECT_TRUE(covers.front().data() == TagLib::ByteVector(m_red.constData(), static_cast<unsigned>(m_red.size())));
}

TEST_F(SongDetailsCopy, TheAudioStaysBitIdentical)
{
    ASSERT_EQ(run(SongTags::IPod).copied, 5);
    const QList<std::pair<QString, QString>> pairs{
        {QStringLiteral("plain.mp3"), QStringLiteral("Anna/Mornings/Dawn Chorus.mp3")},
        {QStringLiteral("wrong.mp3"), QStringLiteral("Bo/Evenings/Right Title.mp3")},
        {QStringLiteral("own.mp3"), QStringLiteral("Anna/Mornings/Own Picture.mp3")},
        {QStringLiteral("plain.m4a"), QStringLiteral("Anna/Mornings/Dusk.m4a")},
        {QStringLiteral("wrong.m4a"), QStringLiteral("Bo/Evenings/Right Aac.m4a")}};
    for (const auto& [name, copy] : pairs) {
        SCOPED_TRACE(copy.toStdString());
        const QByteArray before = AudioFixtures::audioMd5(source(name));
        ASSERT_FALSE(before.isEmpty());
        EXPECT_EQ(AudioFixtures::audioMd5(out(copy)), before);
        // The tags did change: the same audio is not the same file.
        QFile original(source(name));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_FALSE(m_box.readOutput(copy) == original.readAll());
    }
}

TEST_F(SongDetailsCopy, AsOnTheDiskKeepsEveryByte)
{
    ASSERT_EQ(run(SongTags::Keep).copied, 5);
    QFile source(this->source(QStringLiteral("plain.mp3")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_TRUE(m_box.readOutput(QStringLiteral("Anna/Mornings/Dawn Chorus.mp3")) == source.readAll());
    QFile m4a(this->source(QStringLiteral("wrong.m4a")));
    ASSERT_TRUE(m4a.open(QIODevice::ReadOnly));
    EXPECT_TRUE(m_box.readOutput(QStringLiteral("Bo/Evenings/Right Aac.m4a")) == m4a.readAll());
    // The details still reach the folder beside the songs.
    EXPECT_TRUE(m_box.outputFiles().contains(QStringLiteral("library.csv")));
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Anna/Mornings/cover.jpg")), m_red);
}

TEST_F(SongDetailsCopy, AFormatTagsCannotBeWrittenInIsCopiedAsItIsWithALogLine)
{
    m_box.enableLog();
    SongRecord song;
    song.Title = QStringLiteral("Memo");
    song.Artist = QStringLiteral("Anna");
    song.Album = QStringLiteral("Notes");
    SongRow row = m_box.addSong(kMusic + QStringLiteral("memo.xyz"), song.Title, song.Artist, song.Album, "not audio");
    song.SourcePath = row.SourcePath;
    row.songIndex = m_request.songTable.size();
    m_request.songTable.append(song);
    m_request.rows.append(row);

    const TransferResult result = run(SongTags::IPod);
    EXPECT_EQ(result.copied, 6);
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(m_box.readOutput(QStringLiteral("Anna/Notes/Memo.xyz")), QByteArray("not audio"));
    const QString line = QStringLiteral("Song details not written = [%1\\Anna\\Notes\\Memo.xyz] not a format whose "
                                        "tags are written")
                             .arg(m_box.outputFolder());
    EXPECT_TRUE(m_box.logLines().contains(line)) << m_box.logLines().join(u'\n').toStdString();
}

// A file rated by another player, and a song of the iPod without stars.
struct RatingCase
{
    const char* name;
    const char* extension;
    bool fromPlayCounts; // the device's Play Counts file gave the 0
    QString expected;    // the file's ratings afterwards
};

void PrintTo(const RatingCase& c, std::ostream* out)
{
    *out << c.name;
}

class TheDevicesZeroRating : public ::testing::TestWithParam<RatingCase>
{
protected:
    // Two players' popularimeters (one with a play count), an MP4 rating
    // or a Vorbis comment.
    static void rate(const QString& path, const QString& extension)
    {
        const QByteArray name = QFile::encodeName(path);
        if (extension == u"mp3") {
            TagLib::MPEG::File file(name.constData(), false);
            for (const auto& [email, rating, counter] :
                 {std::tuple("Windows Media Player 9 Series", 196, 7u), std::tuple("other@player", 255, 0u)}) {
                auto* popm = new TagLib::ID3v2::PopularimeterFrame();
                popm->setEmail(email);
                popm->setRating(rating);
                popm->setCounter(counter);
                file.ID3v2Tag(true)->addFrame(popm);
            }
            ASSERT_TRUE(file.save());
        } else if (extension == u"m4a") {
            TagLib::MP4::File file(name.constData(), false);
            file.tag()->setItem("rate", TagLib::StringList(TagLib::String("80")));
            ASSERT_TRUE(file.save());
        } else {
            TagLib::FLAC::File file(name.constData(), false);
            TagLib::PropertyMap map = file.properties();
            map.replace("RATING", TagLib::StringList(TagLib::String("80")));
            file.setProperties(map);
            ASSERT_TRUE(file.save());
        }
    }

    // "rating/counter" of each popularimeter, or the MP4 / Vorbis rating.
    static QString ratings(const QString& path, const QString& extension)
    {
        const QByteArray name = QFile::encodeName(path);
        if (extension == u"mp3") {
            TagLib::MPEG::File file(name.constData(), false);
            QStringList found;
            for (TagLib::ID3v2::Frame* frame : file.ID3v2Tag(true)->frameList("POPM")) {
                auto* popm = dynamic_cast<TagLib::ID3v2::PopularimeterFrame*>(frame);
                found.append(QStringLiteral("%1/%2").arg(popm->rating()).arg(popm->counter()));
            }
            return found.join(u',');
        }
        if (extension == u"m4a") {
            TagLib::MP4::File file(name.constData(), false);
            return str(file.tag()->item("rate").toStringList().toString());
        }
        return property(path, "RATING");
    }
};

TEST_P(TheDevicesZeroRating, ClearsTheFilesRatingOnlyWhenTheDeviceTookItAway)
{
    const RatingCase& c = GetParam();
    if (!AudioFixtures::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString extension = QString::fromLatin1(c.extension);
    const QString path = dir.filePath(QStringLiteral("song.") + extension);
    ASSERT_TRUE(AudioFixtures::make(path));
    rate(path, extension);
    SongRecord song;
    song.Title = QStringLiteral("Unrated");
    song.RatingFromPlayCounts = c.fromPlayCounts;

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_EQ(SongTagWriter::write(file, extension, song, {}).end, SongTagWriter::Outcome::End::Written);
    file.close();

    EXPECT_EQ(ratings(path, extension), c.expected);
    EXPECT_EQ(property(path, "TITLE"), QStringLiteral("Unrated"));
}

INSTANTIATE_TEST_SUITE_P(Table, TheDevicesZeroRating,
                         ::testing::Values(
                             // The play count of a popularimeter stays; one left with nothing goes.
                             RatingCase{"mp3_taken_away_on_the_device", "mp3", true, QStringLiteral("0/7")},
                             RatingCase{"mp3_never_rated_in_the_database", "mp3", false, QStringLiteral("196/7,255/0")},
                             RatingCase{"m4a_taken_away_on_the_device", "m4a", true, QString()},
                             RatingCase{"m4a_never_rated_in_the_database", "m4a", false, QStringLiteral("80")},
                             RatingCase{"flac_taken_away_on_the_device", "flac", true, QString()},
                             RatingCase{"flac_never_rated_in_the_database", "flac", false, QStringLiteral("80")}),
                         [](const auto& info) { return std::string(info.param.name); });

// The copy hands its file over with the position at the end, where the last
// block went; a reader that takes the position it is given for the file's
// start (the RIFF reader does) must still see the whole file.
class TagsOfAFileLeftAtItsEnd : public ::testing::TestWithParam<const char*>
{};

TEST_P(TagsOfAFileLeftAtItsEnd, AreWrittenWithTheCover)
{
    QTemporaryDir dir;
    const QString extension = QString::fromLatin1(GetParam());
    const QString path = dir.filePath(QStringLiteral("song.") + extension);
    ASSERT_TRUE(extension == u"wav" ? AudioFileMaker::writeWave(path, 200) : AudioFileMaker::writeMpeg(path, 8));
    ASSERT_TRUE(AudioFileMaker::setTags(path, {QStringLiteral("Old Title"), QStringLiteral("Old Artist")}));
    SongRecord song;
    song.Title = QStringLiteral("Low Tide");
    song.Artist = QStringLiteral("The Lanterns");
    const QByteArray jpeg("\xFF\xD8\xFF\xE0 a small picture");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    ASSERT_TRUE(file.seek(file.size()));
    const SongTagWriter::Outcome outcome = SongTagWriter::write(file, extension, song, [&] { return jpeg; });
    file.close();

    EXPECT_EQ(outcome.end, SongTagWriter::Outcome::End::Written) << outcome.reason.toStdString();
    TagLib::FileRef ref(QFile::encodeName(path).constData());
    ASSERT_FALSE(ref.isNull());
    EXPECT_EQ(ref.tag()->title().to8Bit(true), "Low Tide");
    EXPECT_EQ(ref.tag()->artist().to8Bit(true), "The Lanterns");
    const TagLib::ID3v2::Tag* id3 = nullptr;
    if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(ref.file()))
        id3 = wav->ID3v2Tag();
    else if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(ref.file()))
        id3 = mpeg->ID3v2Tag();
    ASSERT_NE(id3, nullptr);
    EXPECT_EQ(id3->frameList("APIC").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Formats, TagsOfAFileLeftAtItsEnd, ::testing::Values("wav", "mp3"),
                         [](const auto& info) { return std::string(info.param); });

TEST(PopularimeterRating, FollowsTheCommonScale)
{
    const std::pair<int, int> cases[] = {{0, 0},     {20, 1},   {40, 64}, {60, 128}, {80, 196},
                                         {100, 255}, {50, 128}, {-5, 0},  {250, 255}};
    for (const auto& [rating, expected] : cases)
        EXPECT_EQ(SongTagWriter::popularimeterRating(rating), expected) << rating;
}

} // namespace
