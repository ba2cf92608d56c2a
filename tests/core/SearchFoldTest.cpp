#include "library/SearchFold.h"

#include <gtest/gtest.h>

namespace {

struct FoldCase
{
    const char* text;
    const char* folded;
};

class SearchFoldTest : public ::testing::TestWithParam<FoldCase>
{};

TEST_P(SearchFoldTest, AccentsAndCaseAreDropped)
{
    EXPECT_EQ(searchFold(QString::fromUtf8(GetParam().text)).toStdString(), GetParam().folded);
}

// Behind other text, as the fields of a song's search text are joined.
TEST_P(SearchFoldTest, AppendedBehindOtherTextGivesTheSameFold)
{
    QString joined = QStringLiteral("x\x1f");
    appendSearchFold(joined, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(joined.toStdString(), std::string("x\x1f") + GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(Texts, SearchFoldTest,
                         ::testing::Values(FoldCase{"Café", "cafe"}, FoldCase{"Zoë", "zoe"},
                                           FoldCase{"ÉLAN Vital", "elan vital"}, FoldCase{"Mötley Crüe", "motley crue"},
                                           FoldCase{"Niño", "nino"}, FoldCase{"ROCK", "rock"},
                                           // Already decomposed: e and a combining acute accent.
                                           FoldCase{"Cafe\xcc\x81", "cafe"}, FoldCase{"ＡＢＣ", "abc"},
                                           FoldCase{"東京", "東京"}, FoldCase{"", ""},
                                           FoldCase{"AZaz@[`{09", "azaz@[`{09"}));

} // namespace
