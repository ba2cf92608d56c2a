#include "library/artwork/ArtworkDbWriter.h"
#include "library/artwork/ArtworkLibrary.h"

#include "TestCovers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr quint64 kSong = 0x1122334455667788ULL;
const QString kIthmb = QStringLiteral(":F1029_1.ithmb");

// A damaged or hostile iPod: `change` places the fault in the records, the
// database's bytes or the files, given the iPod's root and a valid slot file
// outside the iPod that a careless reader could reach.
struct DamageCase
{
    const char* name;
    std::function<void(ArtworkDbWriter& writer, QByteArray& database, const QString& root, const QString& outside)>
        change;
};

void put32(QByteArray& bytes, const char* tag, int nth, int offset, quint32 value)
{
    qsizetype at = -1;
    for (int i = 0; i <= nth; ++i)
        at = bytes.indexOf(tag, at + 1);
    ASSERT_GE(at, 0) << tag;
    qToLittleEndian(value, bytes.data() + at + offset);
}

void cutAt(QByteArray& bytes, const char* tag, int past)
{
    const qsizetype at = bytes.indexOf(tag);
    ASSERT_GE(at, 0) << tag;
    bytes.truncate(at + past);
}

ArtworkSlot& firstSlot(ArtworkDbWriter& writer)
{
    return writer.index().pictures[0].sizes[0];
}

class ArtworkDamage : public ::testing::TestWithParam<DamageCase>
{};

// Each fault gives a report and no crash, and no picture is read from
// outside the iPod.
TEST_P(ArtworkDamage, GivesAReportAndNoPictureFromOutside)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("ipod"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/iPod_Control/Artwork")));
    ArtworkDbWriter writer;
    writer.addPicture(100, kSong, TestCovers::quarters(200, 200), {1029});
    writer.addPicture(101, kSong + 1, TestCovers::quarters(200, 200), {1029});
    // The same slot bytes outside the iPod: reading them would give a picture.
    const QString outside = dir.filePath(QStringLiteral("outside.ithmb"));
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(writer.files().value(kIthmb));
    }
    const QByteArray original = writer.database();
    QByteArray database = original;
    GetParam().change(writer, database, root, outside);
    ASSERT_TRUE(writer.writeTo(root));
    if (database != original) {
        QFile file(root + QStringLiteral("/iPod_Control/Artwork/ArtworkDB"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(database), database.size());
    }

    ArtworkLibrary library;
    library.load(root);
    for (qsizetype i = 0; i < library.pictureCount(); ++i)
        library.pictureAt(i);
    const auto picture = library.pictureFor(100, kSong);
    const ArtworkReport& report = library.report();
    EXPECT_TRUE(report.damaged() || report.badPictures > 0);
    EXPECT_FALSE(report.problems.isEmpty());
    // Only damage after the first record leaves its picture readable.
    EXPECT_TRUE(picture == nullptr || report.damaged());
}

INSTANTIATE_TEST_SUITE_P(
    Artwork, ArtworkDamage,
    ::testing::Values(DamageCase{"cut_in_picture_record",
                                 [](auto&, QByteArray& db, auto&, auto&) { cutAt(db, "mhii", 40); }},
                      DamageCase{"cut_in_file_name",
                                 [](auto&, QByteArray& db, auto&, auto&) { cutAt(db, "mhni", 0x4c + 30); }},
                      DamageCase{"cut_image_file",
                                 [](ArtworkDbWriter& w, auto&, auto&, auto&) { w.files()[kIthmb].truncate(1000); }},
                      DamageCase{"slot_past_the_end",
                                 [](ArtworkDbWriter& w, auto&, auto&, auto&) { firstSlot(w).offset = 1 << 30; }},
                      DamageCase{"huge_slot",
                                 [](ArtworkDbWriter& w, auto&, auto&, auto&) { firstSlot(w).byteCount = 0x7fffffff; }},
                      DamageCase{"parent_folders_in_name", [](ArtworkDbWriter& w, auto&, auto&,
                                                              auto&) { firstSlot(w).file = ":..:..:outside.ithmb"; }},
                      DamageCase{"separators_in_name", [](ArtworkDbWriter& w, auto&, auto&,
                                                          auto&) { firstSlot(w).file = ":../../outside.ithmb"; }},
                      DamageCase{"absolute_name", [](ArtworkDbWriter& w, auto&, auto&,
                                                     const QString& outside) { firstSlot(w).file = outside; }},
                      DamageCase{"link_out_of_the_iPod",
                                 [](ArtworkDbWriter& w, auto&, const QString& root, const QString& outside) {
                                     firstSlot(w).file = ":link.ithmb";
                                     QFile::link(outside, root + QStringLiteral("/iPod_Control/Artwork/link.ithmb"));
                                 }},
                      DamageCase{"header_length_zero",
                                 [](auto&, QByteArray& db, auto&, auto&) { put32(db, "mhii", 0, 4, 0); }},
                      DamageCase{"total_length_zero",
                                 [](auto&, QByteArray& db, auto&, auto&) { put32(db, "mhii", 0, 8, 0); }},
                      DamageCase{"total_length_past_the_end",
                                 [](auto&, QByteArray& db, auto&, auto&) { put32(db, "mhsd", 0, 8, 0x7fffffff); }},
                      DamageCase{"huge_picture_count",
                                 [](auto&, QByteArray& db, auto&, auto&) { put32(db, "mhli", 0, 8, 0xffffffff); }},
                      DamageCase{"huge_format_count",
                                 [](auto&, QByteArray& db, auto&, auto&) { put32(db, "mhlf", 0, 8, 0xffffffff); }},
                      DamageCase{
                          "string_longer_than_its_record",
                          [](auto&, QByteArray& db, auto&, auto&) { put32(db, "mhni", 0, 0x4c + 24, 0x7fff0000); }},
                      DamageCase{"not_an_artwork_database",
                                 [](auto&, QByteArray& db, auto&, auto&) { db = QByteArray(500, 'x'); }},
                      DamageCase{"database_too_large",
                                 [](auto&, QByteArray& db, auto&,
                                    auto&) { db.resize(ArtworkLibrary::kMaxDatabaseBytes + 1, '\0'); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
