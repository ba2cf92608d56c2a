#include "application/CopyRefusals.h"
#include "application/SongListing.h"
#include "library/Library.h"
#include "settings/TextId.h"

#include "QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

SongRecord song(const char16_t* title, const char16_t* artist, const char16_t* album, const char16_t* genre)
{
    SongRecord record;
    record.Title = QString::fromUtf16(title);
    record.Artist = QString::fromUtf16(artist);
    record.Album = QString::fromUtf16(album);
    record.Genre = QString::fromUtf16(genre);
    return record;
}

Library library()
{
    Library library;
    library.SongTable = {song(u"Caf\u00e9 Nights", u"Zo\u00eb", u"Blue", u"Jazz"),
                         song(u"Rain", u"ZOE", u"Grey", u"Pop"), song(u"Sun", u"Ann", u"Z\u00f6e Live", u"Folk"),
                         song(u"Field", u"Bo", u"Land", u"Zoetrope"), song(u"Other", u"Cy", u"Set", u"Rock")};
    library.SongCount = library.SongTable.size();
    return library;
}

struct SearchCase
{
    const char* name;
    const char16_t* text;
    QList<qsizetype> found;
};

class SongListingSearch : public ::testing::TestWithParam<SearchCase>
{};

TEST_P(SongListingSearch, FindsTitleArtistAlbumAndGenreWithoutAccentsOrCase)
{
    EXPECT_EQ(SongListing::search(library(), QString::fromUtf16(GetParam().text)), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SongListingSearch,
    ::testing::Values(SearchCase{"PlainFindsAccented", u"zoe", {0, 1, 2, 3}},
                      SearchCase{"AccentedFindsPlain", u"Zo\u00eb", {0, 1, 2, 3}},
                      SearchCase{"Title", u"cafe", {0}}, SearchCase{"Genre", u"ROCK", {4}},
                      // The fields are searched one by one: no match spans two.
                      SearchCase{"NoMatchAcrossFields", u"nightszo", {}},
                      SearchCase{"Nothing", u"xyz", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase
{
    const char* name;
    QString folder; // "IPOD" stands for the iPod's root
    QString pattern;
    qsizetype listed;
    std::optional<int> refusal;
};

class CopyRefusalsCheck : public ::testing::TestWithParam<RefusalCase>
{};

TEST_P(CopyRefusalsCheck, RefusesWhatCannotBeCopied)
{
    QTemporaryDir dir;
    const QString iPod = dir.filePath(QStringLiteral("ipod"));
    ASSERT_TRUE(QDir().mkpath(iPod + QStringLiteral("/iPod_Control")));
    QString folder = GetParam().folder;
    folder.replace(QStringLiteral("IPOD"), iPod).replace(QStringLiteral("HOME"), dir.path());
    EXPECT_EQ(CopyRefusals::check({folder, GetParam().pattern, iPod, GetParam().listed}), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopyRefusalsCheck,
    ::testing::Values(
        RefusalCase{"MayCopy", QStringLiteral("HOME/Music"), QStringLiteral("%a\\%t"), 3, std::nullopt},
        RefusalCase{"TheIPodsRoot", QStringLiteral("IPOD"), QStringLiteral("%a\\%t"), 3, Text::OutputInsideIPod},
        RefusalCase{"BelowTheIPod", QStringLiteral(" IPOD/Backup "), QStringLiteral("%t"), 3, Text::OutputInsideIPod},
        RefusalCase{"ClimbingBackIn", QStringLiteral("HOME/x/../ipod/iPod_Control"), QStringLiteral("%t"), 3,
                    Text::OutputInsideIPod},
        RefusalCase{"EmptyPattern", QStringLiteral("HOME/Music"), QStringLiteral(""), 3, Text::PatternEmpty},
        RefusalCase{"BlankPattern", QStringLiteral("HOME/Music"), QStringLiteral("   "), 3, Text::PatternEmpty},
        RefusalCase{"UnknownToken", QStringLiteral("HOME/Music"), QStringLiteral("%a\\%Xt"), 3,
                    Text::PatternUnknownToken},
        RefusalCase{"NoSongListed", QStringLiteral("HOME/Music"), QStringLiteral("%t"), 0, Text::NoSongMatches},
        // The iPod comes first: the user is told the graver mistake.
        RefusalCase{"OnTheIPodWithEmptyPattern", QStringLiteral("IPOD"), QStringLiteral(""), 0,
                    Text::OutputInsideIPod}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
