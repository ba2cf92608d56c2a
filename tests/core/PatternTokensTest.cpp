#include "transfer/PatternTokens.h"
#include "QtPrinters.h"
#include "library/SongRow.h"
#include "transfer/OutputPath.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using PatternTokens::Field;
using PatternTokens::kTokens;

// One row per field of the table: what the path builder gives for its token.
struct FieldCase
{
    Field field;
    const char16_t* expected;
};

const FieldCase kFieldCases[] = {
    {Field::Artist, u"The Artist"}, {Field::Album, u"The Album"}, {Field::Title, u"The Title"},
    {Field::Genre, u"Jazz"},        {Field::Track, u"07"},        {Field::Year, u"1959"},
    {Field::AlbumArtist, u"VA"},    {Field::Composer, u"Monk"},   {Field::Disc, u"2"},
};

SongRow everyField()
{
    SongRow row;
    row.Artist = QStringLiteral(" The Artist ");
    row.Album = QStringLiteral("The Album");
    row.Title = QStringLiteral("The Title");
    row.Genre = QStringLiteral("Jazz");
    row.Track = QStringLiteral("07");
    row.Year = QStringLiteral("1959");
    row.AlbumArtist = QStringLiteral("VA");
    row.Composer = QStringLiteral("Monk");
    row.disc = 2;
    return row;
}

TEST(PatternTokens, EveryTokenOfTheTableGivesItsFieldInThePath)
{
    for (const PatternTokens::Token& token : kTokens) {
        const auto rowOfTest = std::find_if(std::begin(kFieldCases), std::end(kFieldCases),
                                            [&token](const FieldCase& c) { return c.field == token.field; });
        ASSERT_NE(rowOfTest, std::end(kFieldCases)) << "no row for %" << char(token.letter);
        const QString pattern = QStringLiteral("x\\%") + QChar(token.letter);
        EXPECT_EQ(
            OutputPath::buildRelativePath(everyField(), pattern, QStringLiteral("Unknown"), QStringLiteral(".mp3")),
            QStringLiteral("x\\") + QString::fromUtf16(rowOfTest->expected))
            << pattern.toStdString();
    }
}

TEST(PatternTokens, LettersAreUniqueAndLowerCase)
{
    QString letters;
    for (const PatternTokens::Token& token : kTokens) {
        EXPECT_FALSE(letters.contains(QChar(token.letter))) << char(token.letter);
        EXPECT_EQ(QChar(token.letter).toLower(), QChar(token.letter));
        letters += QChar(token.letter);
    }
}

struct ExpandCase
{
    const char* name;
    const char16_t* pattern;
    Qt::CaseSensitivity letterCase;
    const char16_t* expected;
};

class PatternExpand : public ::testing::TestWithParam<ExpandCase>
{};

// Values are "<a>", "<t>"... and one value holds a token of its own.
TEST_P(PatternExpand, ExpandsInOnePassOverThePattern)
{
    const QString expanded = PatternTokens::expand(
        QString::fromUtf16(GetParam().pattern),
        [](const PatternTokens::Token& token) {
            return token.field == Field::Title ? QStringLiteral("100%cotton %a") : u'<' + QChar(token.letter) + u'>';
        },
        GetParam().letterCase);
    EXPECT_EQ(expanded, QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternExpand,
    ::testing::Values(ExpandCase{"ValueHoldingTokensStays", u"%t-%c", Qt::CaseSensitive, u"100%cotton %a-<c>"},
                      ExpandCase{"EveryToken", u"%a%b%g%n%y%r%c%d", Qt::CaseSensitive, u"<a><b><g><n><y><r><c><d>"},
                      ExpandCase{"SlashSeparatesFolders", u"%a/%b\\%n", Qt::CaseSensitive, u"<a>\\<b>\\<n>"},
                      ExpandCase{"UnknownAndLonePercentStay", u"%x %% 50%", Qt::CaseSensitive, u"%x %% 50%"},
                      ExpandCase{"DoublePercentBeforeALetter", u"%%a", Qt::CaseSensitive, u"%<a>"},
                      ExpandCase{"UpperCaseIsLiteral", u"%A-%a", Qt::CaseSensitive, u"%A-<a>"},
                      ExpandCase{"UpperCaseForTheExample", u"%A-%B", Qt::CaseInsensitive, u"<a>-<b>"},
                      ExpandCase{"Empty", u"", Qt::CaseSensitive, u""}),
    [](const auto& info) { return std::string(info.param.name); });

// The README's list of tokens is the table's, in its order, with its names.
TEST(PatternTokens, TheReadmeListsTheTokensOfTheTable)
{
    QFile readme(QStringLiteral(ZOPRA_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll()).simplified();
    QString listed;
    const QRegularExpression listedToken(QStringLiteral("`%([a-z])` "));
    for (auto it = listedToken.globalMatch(text); it.hasNext();)
        listed += it.next().captured(1);
    QString table;
    for (const PatternTokens::Token& token : kTokens) {
        table += QChar(token.letter);
        const QString entry =
            QStringLiteral("`%") + QChar(token.letter) + QStringLiteral("` ") + QLatin1String(token.name);
        EXPECT_TRUE(text.contains(entry)) << entry.toStdString();
    }
    EXPECT_EQ(listed, table);
}

// Both manual pages list every token of the table, in its order, as a bold
// token followed by its name.
TEST(PatternTokens, TheManualPagesListTheTokensOfTheTable)
{
    for (const QString& path : {QStringLiteral(ZOPRA_CLI_MAN_PAGE), QStringLiteral(ZOPRA_WINDOW_MAN_PAGE)}) {
        SCOPED_TRACE(path.toStdString());
        QFile page(path);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        QString listed;
        const QRegularExpression listedToken(QStringLiteral("^\\.B %([a-z])$"), QRegularExpression::MultilineOption);
        for (auto it = listedToken.globalMatch(text); it.hasNext();)
            listed += it.next().captured(1);
        QString table;
        for (const PatternTokens::Token& token : kTokens) {
            table += QChar(token.letter);
            const QString entry = QStringLiteral(".B %") + QChar(token.letter) + u'\n' + QLatin1String(token.name);
            EXPECT_TRUE(text.contains(entry)) << entry.toStdString();
        }
        EXPECT_EQ(listed, table);
    }
}

TEST(PatternTokens, TheHelpListNamesEveryToken)
{
    const QString help = PatternTokens::helpList();
    qsizetype from = 0;
    for (const PatternTokens::Token& token : kTokens) {
        const QString entry = u'%' + QChar(token.letter) + u' ' + QLatin1String(token.name);
        const qsizetype at = help.indexOf(entry, from);
        EXPECT_GE(at, from) << entry.toStdString();
        from = std::max(from, at);
    }
}

} // namespace

namespace {

struct UnknownCase
{
    const char16_t* pattern;
    QStringList unknown;
};

// What the options page marks and Start Copy refuses: a "%" with a letter or
// digit the table lacks, each once; a "%" before anything else is text.
TEST(PatternTokens, UnknownTokensAreFoundOnceEachAsWritten)
{
    const UnknownCase cases[] = {
        {u"%a\\%b\\%t", {}},
        {u"%A\\%B\\%T - %R %D", {}},
        {u"%a\\%b\\%Xt", {QStringLiteral("%X")}},
        {u"%q %9 %q %Q", {QStringLiteral("%q"), QStringLiteral("%9")}},
        {u"100% pure %%t %", {}},
        {u"%%x", {QStringLiteral("%x")}},
        {u"%é", {QStringLiteral("%é")}},
    };
    for (const UnknownCase& c : cases)
        EXPECT_EQ(PatternTokens::unknownTokens(QString::fromUtf16(c.pattern)), c.unknown)
            << QString::fromUtf16(c.pattern).toStdString();
}

} // namespace
