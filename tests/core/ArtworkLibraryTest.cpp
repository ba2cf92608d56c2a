#include "library/artwork/ArtworkLibrary.h"
#include "library/artwork/ArtworkDbWriter.h"

#include "TestCovers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr quint64 kSongA = 0x1122334455667788ULL;
constexpr quint64 kSongB = 0x0000000100000002ULL;
constexpr quint64 kSongD = 0x0a0b0c0d0e0f1011ULL;
// A pixel format drops up to three bits of a channel; widening them back
// differs from the original by at most seven.
constexpr int kTolerance = 7;

QString ipodRoot(const QTemporaryDir& dir)
{
    const QString root = dir.filePath(QStringLiteral("ipod"));
    QDir().mkpath(root);
    return root;
}

struct FormatCase
{
    const char* name;
    QList<quint32> formats;
    int coverWidth;
    int coverHeight;
    int width; // of the picture decoded from the largest size
    int height;
};

class ArtworkFormats : public ::testing::TestWithParam<FormatCase>
{};

TEST_P(ArtworkFormats, DecodeTheLargestSizeWithoutItsPadding)
{
    const FormatCase& c = GetParam();
    QTemporaryDir dir;
    const QString root = ipodRoot(dir);
    ArtworkDbWriter writer;
    writer.addPicture(100, kSongA, TestCovers::quarters(c.coverWidth, c.coverHeight), c.formats);
    ASSERT_TRUE(writer.writeTo(root));

    ArtworkLibrary library;
    library.load(root);
    ASSERT_TRUE(library.hasArt());
    const auto picture = library.pictureFor(100, kSongA);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, c.height);
    const int difference = TestCovers::maxDifference(*picture, TestCovers::quarters(c.width, c.height));
    EXPECT_GE(difference, 0);
    EXPECT_LE(difference, kTolerance) << "top left " << TestCovers::colourAt(*picture, 0, 0).toStdString();
    EXPECT_FALSE(library.report().damaged());
    EXPECT_EQ(library.report().badPictures, 0);
}

INSTANTIATE_TEST_SUITE_P(Artwork, ArtworkFormats,
                         ::testing::Values(FormatCase{"video_largest_listed_last", {1028, 1029}, 200, 200, 200, 200},
                                           FormatCase{"video_largest_listed_first", {1029, 1028}, 300, 300, 200, 200},
                                           FormatCase{"video_wide", {1029}, 400, 200, 200, 100},
                                           FormatCase{"video_tall", {1029}, 150, 300, 100, 200},
                                           FormatCase{"classic_wide", {1061, 1055, 1060}, 320, 200, 320, 200},
                                           FormatCase{"phone_big_endian", {2002, 2003}, 150, 150, 150, 150},
                                           FormatCase{"touch_quadrant_order", {3003, 3002}, 128, 64, 128, 64},
                                           FormatCase{"touch_rows_555", {3005}, 320, 320, 320, 320}),
                         [](const auto& info) { return std::string(info.param.name); });

class ArtworkSharing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = ipodRoot(dir);
        ArtworkDbWriter writer;
        writer.addPicture(100, kSongA, TestCovers::quarters(200, 200), {1028, 1029});
        writer.addPicture(101, kSongD, TestCovers::quarters(100, 50), {1029});
        ASSERT_TRUE(writer.writeTo(root));
        library.load(root);
    }

    QTemporaryDir dir;
    QString root;
    ArtworkLibrary library;
};

TEST_F(ArtworkSharing, SongsOfAnAlbumShareOnePictureThroughTheirLink)
{
    const auto first = library.pictureFor(0, kSongA);
    ASSERT_TRUE(first);
    // Song B's dbid is on no record: only its link finds the album's picture.
    EXPECT_EQ(library.pictureFor(100, kSongB), first);
    EXPECT_EQ(library.pictureFor(100, 0), first);
    EXPECT_EQ(library.pictureFor(0, kSongB), nullptr);
    EXPECT_EQ(library.pictureCount(), 2);
}

TEST_F(ArtworkSharing, TheSongsOfAnAlbumGetTheSameJpeg)
{
    const QByteArray first = library.jpegFor(0, kSongA);
    ASSERT_TRUE(first.startsWith("\xff\xd8\xff"));
    EXPECT_EQ(library.jpegFor(100, kSongB), first);
    EXPECT_TRUE(library.jpegFor(100, kSongB).isSharedWith(first));
    EXPECT_NE(library.jpegFor(0, kSongD), first);
    EXPECT_TRUE(library.jpegFor(0, kSongB).isEmpty());
}

TEST_F(ArtworkSharing, ALinkToNoRecordFallsBackOnTheDbid)
{
    const auto picture = library.pictureFor(999, kSongD);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 200);
    EXPECT_EQ(picture->height, 100);
    EXPECT_EQ(library.pictureFor(999, 0), nullptr);
}

TEST(ArtworkLibrary, AnIPodWithoutArtworkDbHasNoArtAndNoDamage)
{
    QTemporaryDir dir;
    ArtworkLibrary library;
    library.load(ipodRoot(dir));
    EXPECT_FALSE(library.hasArt());
    EXPECT_FALSE(library.report().present);
    EXPECT_FALSE(library.report().damaged());
    EXPECT_EQ(library.pictureFor(100, kSongA), nullptr);
}

struct UnknownCase
{
    const char* name;
    qint64 byteCount;
    bool decoded;
};

class UnknownFormat : public ::testing::TestWithParam<UnknownCase>
{};

// A model the reader does not know is read by the slot's byte count.
TEST_P(UnknownFormat, IsReadByTheSlotsByteCount)
{
    QTemporaryDir dir;
    const QString root = ipodRoot(dir);
    ArtworkDbWriter writer;
    writer.addPicture(100, kSongA, TestCovers::quarters(200, 200), {1029});
    ArtworkSlot& slot = writer.index().pictures[0].sizes[0];
    slot.formatId = 4242;
    slot.byteCount = GetParam().byteCount;
    ASSERT_TRUE(writer.writeTo(root));

    ArtworkLibrary library;
    library.load(root);
    const auto picture = library.pictureFor(100, kSongA);
    EXPECT_EQ(picture != nullptr, GetParam().decoded);
    if (picture)
        EXPECT_LE(TestCovers::maxDifference(*picture, TestCovers::quarters(200, 200)), kTolerance);
    else
        EXPECT_EQ(library.report().badPictures, 1);
}

INSTANTIATE_TEST_SUITE_P(Artwork, UnknownFormat,
                         ::testing::Values(UnknownCase{"square_slot", 80000, true},
                                           UnknownCase{"no_square_fits", 30000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArtworkLibrary, GeometryOutsideTheSlotStaysInsideIt)
{
    QTemporaryDir dir;
    const QString root = ipodRoot(dir);
    ArtworkDbWriter writer;
    writer.addPicture(100, kSongA, TestCovers::quarters(200, 200), {1029});
    ArtworkSlot& slot = writer.index().pictures[0].sizes[0];
    slot.width = 65535;
    slot.height = 65535;
    slot.horizontalPadding = -32768;
    slot.verticalPadding = 32767;
    ASSERT_TRUE(writer.writeTo(root));

    ArtworkLibrary library;
    library.load(root);
    const auto picture = library.pictureFor(100, kSongA);
    // The padding below pushes the picture out of the slot: nothing is left.
    EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(library.report().badPictures, 1);
}

} // namespace

namespace {

// A database's own length ends its walk: bytes after it are not records.
TEST(ArtworkLibrary, BytesAfterTheDatabasesLengthAreNotDamage)
{
    QTemporaryDir dir;
    const QString root = ipodRoot(dir);
    ArtworkDbWriter writer;
    writer.addPicture(100, kSongA, TestCovers::quarters(100, 100), {1028});
    ASSERT_TRUE(writer.writeTo(root));
    QFile file(root + QStringLiteral("/iPod_Control/Artwork/ArtworkDB"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(100, 'x'));
    file.close();

    ArtworkLibrary library;
    library.load(root);
    EXPECT_FALSE(library.report().damaged());
    EXPECT_TRUE(library.pictureFor(100, kSongA));
}

} // namespace
