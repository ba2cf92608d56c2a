#include "MainWindowFixture.h"

#include "settings/TextId.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

ITunesDbWriter::Database accentedLibrary()
{
    ITunesDbWriter::Database db;
    db.tracks = {
        TestIPod::song(1, QStringLiteral("Café del Mar"), QStringLiteral("Ann"), QStringLiteral("One"),
                       QStringLiteral("Pop"), QStringLiteral(":iPod_Control:Music:F00:A.mp3")),
        TestIPod::song(2, QStringLiteral("Quiet"), QStringLiteral("Zoë Keating"), QStringLiteral("Two"),
                       QStringLiteral("Cello"), QStringLiteral(":iPod_Control:Music:F00:B.mp3")),
        TestIPod::song(3, QStringLiteral("Loud"), QStringLiteral("Bo"), QStringLiteral("ÉLAN"), QStringLiteral("Rock"),
                       QStringLiteral(":iPod_Control:Music:F00:C.mp3")),
    };
    db.playlists = {{QStringLiteral("Bob"), {1, 2, 3}, {}}};
    return db;
}

class MainWindowAccentSearchTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        const QString root = drive(QStringLiteral("ipod"));
        ASSERT_FALSE(TestIPod::write(root, accentedLibrary(), true).isEmpty());
        m_drives.roots = {root};
        startLoaded();
        ASSERT_EQ(model()->rowCount(), 3);
    }

    void search(const QString& text)
    {
        page()->XPSearch()->clear();
        // As typed: QTest has no keys for accented letters.
        page()->XPSearch()->insert(text);
    }
};

struct AccentCase
{
    const char* typed;
    QStringList titles;
};

class MainWindowAccentCaseTest : public MainWindowAccentSearchTest, public ::testing::WithParamInterface<AccentCase>
{};

TEST_P(MainWindowAccentCaseTest, SearchIgnoresAccentsAndCase)
{
    search(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(listedTitles(), GetParam().titles);
}

INSTANTIATE_TEST_SUITE_P(Texts, MainWindowAccentCaseTest,
                         ::testing::Values(AccentCase{"cafe", {"Café del Mar"}}, AccentCase{"CAFÉ", {"Café del Mar"}},
                                           AccentCase{"zoe", {"Quiet"}}, AccentCase{"ZOË", {"Quiet"}},
                                           AccentCase{"elan", {"Loud"}}, AccentCase{"élan", {"Loud"}}));

TEST_F(MainWindowAccentSearchTest, ASearchThatFindsNothingSaysSoUntilSomethingIsListed)
{
    QLabel* said = page()->lblNoMatch();
    EXPECT_FALSE(said->isVisible());

    search(QStringLiteral("nothing like it"));
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_TRUE(said->isVisible());
    EXPECT_EQ(said->text(), m_state.uiText[Text::NoSongMatches]);

    m_window->findChild<QAction*>(QStringLiteral("mnuGerman"))->trigger();
    EXPECT_EQ(said->text(), QStringLiteral("Kein Lied passt zur Suche."));

    search(QStringLiteral("cafe"));
    EXPECT_FALSE(said->isVisible());
    page()->choosePlaylist(0);
    EXPECT_FALSE(said->isVisible());
}

TEST_F(MainWindowAccentSearchTest, TheClearButtonEmptiesTheSearchAndListsEverySong)
{
    search(QStringLiteral("zoe"));
    ASSERT_EQ(model()->rowCount(), 1);
    ASSERT_TRUE(page()->XPSearch()->isClearButtonEnabled());
    auto* clear = page()->XPSearch()->findChild<QToolButton*>();
    ASSERT_NE(clear, nullptr);
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(page()->XPSearch()->text().isEmpty());
    EXPECT_EQ(model()->rowCount(), 3);
}

} // namespace
