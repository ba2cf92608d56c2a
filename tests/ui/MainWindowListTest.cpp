#include "MainWindowListTest.h"
#include "PinnedLocale.h"

#include "settings/TextId.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

TEST_F(MainWindowListTest, TheMasterPlaylistIsListedWithTheColumnsOfEachSong)
{
    const SongRow& first = model()->row(0);
    EXPECT_EQ(first.Title, QStringLiteral("Rockaway"));
    EXPECT_EQ(SongListModel::text(first, SongListModel::FileSize), QStringLiteral("2.93 KB"));
    EXPECT_EQ(SongListModel::text(first, SongListModel::Bytes), QStringLiteral("3000"));
    EXPECT_EQ(first.Year, QStringLiteral("1999"));
    EXPECT_EQ(first.SourcePath, QStringLiteral("\\iPod_Control\\Music\\F00\\A.mp3"));
    EXPECT_EQ(ticks(), QList<bool>(5, false));
}

// The tests run under a pinned English locale; this one runs the window
// under German on purpose.
class MainWindowGermanLocaleTest : public MainWindowListTest
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MainWindowListTest::SetUp();
    }
    void TearDown() override { pinTestLocale(); }
};

TEST_F(MainWindowGermanLocaleTest, SizesAreWrittenWithTheLocalesDecimalSign)
{
    EXPECT_EQ(model()->index(0, SongListModel::FileSize).data().toString(), QStringLiteral("2,93 KB"));
    EXPECT_EQ(model()->index(3, SongListModel::FileSize).data().toString(), QStringLiteral("1,95 KB"));
}

// Load's widths: the first four share the design list width less 3169
// twips, the next four 1000 twips each, Source Path keeps its design width.
TEST_F(MainWindowListTest, LoadGivesTheColumnsTheirWidths)
{
    const auto twips = [this](int value) { return Twips::toPixels(value, list()); };
    const QHeaderView* header = list()->header();
    for (int column : {SongListModel::Title, SongListModel::Artist, SongListModel::Album, SongListModel::Genre})
        EXPECT_EQ(header->sectionSize(column), twips((11000 - 3169) / 3)) << column;
    for (int column : {SongListModel::FileSize, SongListModel::Year, SongListModel::Track, SongListModel::BitRate})
        EXPECT_EQ(header->sectionSize(column), twips(1000)) << column;
    EXPECT_EQ(header->sectionSize(SongListModel::SourcePath), twips(3528));
    EXPECT_TRUE(list()->isColumnHidden(SongListModel::Bytes));
}

struct SearchCase
{
    const char* text;
    QStringList titles;
};

class MainWindowSearchTest : public MainWindowListTest, public ::testing::WithParamInterface<SearchCase>
{};

TEST_P(MainWindowSearchTest, SearchFindsTitleArtistAlbumAndGenreWithoutRegardToCase)
{
    clickRow(0);
    QTest::keyClicks(page()->XPSearch(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(listedTitles(), GetParam().titles);
    EXPECT_FALSE(page()->copyButton()->isEnabled());
    EXPECT_FALSE(startCopyItem()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Texts, MainWindowSearchTest,
                         ::testing::Values(SearchCase{"rock", {"Rockaway", "Blue", "Green", "Red"}},
                                           SearchCase{"ROCK", {"Rockaway", "Blue", "Green", "Red"}},
                                           SearchCase{"bedROCK", {"Green"}}, SearchCase{"2010", {}},
                                           SearchCase{"f03", {}}, SearchCase{"ambient", {"Quiet"}},
                                           SearchCase{"y", {"Rockaway", "Green"}}));

TEST_F(MainWindowListTest, ClearingTheSearchListsTheMasterPlaylistWhateverTheBoxShows)
{
    page()->cmbPlaylists()->setCurrentIndex(1);
    QTest::keyClicks(page()->XPSearch(), QStringLiteral("blue"));
    page()->XPSearch()->clear();
    EXPECT_EQ(listedTitles(), (QStringList{"Rockaway", "Blue", "Green", "Red", "Quiet"}));
}

TEST_F(MainWindowListTest, APlaylistChosenWhileSearchingIsListedAndEmptiesTheSearch)
{
    QTest::keyClicks(page()->XPSearch(), QStringLiteral("blue"));
    clickRow(0);
    ASSERT_TRUE(page()->copyButton()->isEnabled());

    page()->choosePlaylist(1);

    EXPECT_EQ(listedTitles(), (QStringList{"Red", "Rockaway"}));
    EXPECT_TRUE(page()->XPSearch()->text().isEmpty());
    EXPECT_FALSE(page()->copyButton()->isEnabled());
    page()->choosePlaylist(2);
    EXPECT_EQ(model()->rowCount(), 0);
}

TEST_F(MainWindowListTest, HeaderClicksSortAndToggleAndTheOrderSurvivesARefill)
{
    // The sort ranks the worker makes after the load are in.
    ASSERT_TRUE(waitUntil([this] { return !model()->sortRanksAwaited(); }));
    QHeaderView* header = list()->header();
    const auto clickHeader = [header](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    const QStringList byArtist{"Rockaway", "Green", "Red", "Quiet", "Blue"};
    QStringList reversed = byArtist;
    std::reverse(reversed.begin(), reversed.end());

    clickHeader(SongListModel::Artist);
    EXPECT_EQ(listedTitles(), byArtist);
    clickHeader(SongListModel::Artist);
    EXPECT_EQ(listedTitles(), reversed);
    clickHeader(SongListModel::Artist);
    EXPECT_EQ(listedTitles(), byArtist);
    clickHeader(SongListModel::Album);
    EXPECT_EQ(listedTitles(), (QStringList{"Green", "Quiet", "Red", "Rockaway", "Blue"}));
    clickHeader(SongListModel::Album);
    EXPECT_EQ(listedTitles(), (QStringList{"Blue", "Rockaway", "Red", "Quiet", "Green"}));

    page()->choosePlaylist(1);
    EXPECT_EQ(listedTitles(), (QStringList{"Rockaway", "Red"}));
}

TEST_F(MainWindowListTest, TheHeadersCannotBeDraggedIntoAnotherOrder)
{
    EXPECT_FALSE(list()->header()->sectionsMovable());
}

TEST_F(MainWindowListTest, TheLabelsNameTheirControlsForKeysAndScreenReaders)
{
    EXPECT_EQ(page()->Label2()->buddy(), page()->cmbPlaylists());
    EXPECT_EQ(page()->Label3()->buddy(), page()->XPSearch());
    EXPECT_TRUE(page()->Label2()->text().contains(u'&'));
    EXPECT_TRUE(page()->Label3()->text().contains(u'&'));
    EXPECT_EQ(page()->cmbPlaylists()->accessibleName(), m_state.uiText[Text::Playlists]);
    EXPECT_EQ(page()->XPSearch()->accessibleName(), m_state.uiText[Text::Search]);
}

TEST_F(MainWindowListTest, ARowTellsScreenReadersItIsCheckableAndWhetherItIsTicked)
{
    clickRow(1);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    for (int r : {0, 1}) {
        QAccessibleInterface* cell = table->tableInterface()->cellAt(r, SongListModel::Title);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->state().checkable) << r;
        EXPECT_EQ(bool(cell->state().checked), r == 1) << r;
    }
    // The view does not toggle a tick on its own: one click is still one change.
    clickRow(1);
    EXPECT_EQ(ticks(), QList<bool>(5, false));
}

TEST_F(MainWindowListTest, TheHelpMenuSpeaksTheChosenLanguage)
{
    m_window->findChild<QAction*>(QStringLiteral("mnuSpanish"))->trigger();
    QStringList items;
    for (const QAction* action : m_window->findChild<QMenu*>(QStringLiteral("mnuHelp"))->actions()) {
        if (!action->isSeparator() && action->isVisible() && action->objectName() != u"mnuVerlino")
            items << QString(action->text()).remove(u'&');
    }
    const UiText& text = m_state.uiText;
    EXPECT_EQ(items, (QStringList{text[Text::ZopraOnTheWeb], text[Text::MakeDonation], text[Text::About]}));
    EXPECT_EQ(items.last(), QStringLiteral("Acerca de"));
}

TEST_F(MainWindowListTest, HeaderClicksOnAnEmptyListChangeNothing)
{
    page()->choosePlaylist(2);
    list()->header()->sectionClicked(SongListModel::Artist);
    EXPECT_EQ(model()->sortColumn(), -1);
}

struct LanguageCase
{
    const char* item;
    const char* key;
    const char* songs;
    const char* secondTab;
    int playlistBoxLeft; // twips
    const char* status;
    const char* selected;
    const char* allSongs;
};

class MainWindowLanguageTest : public MainWindowListTest, public ::testing::WithParamInterface<LanguageCase>
{};

TEST_P(MainWindowLanguageTest, TheLanguageMenuSwitchesTextsLayoutChecksAndTheSetting)
{
    const LanguageCase& c = GetParam();
    clickRow(1);
    clickRow(3);
    m_window->findChild<QAction*>(QStringLiteral("mnuSpanish"))->trigger();
    m_window->findChild<QAction*>(QStringLiteral("mnuGerman"))->trigger();
    m_window->findChild<QAction*>(QString::fromLatin1(c.item))->trigger();

    EXPECT_EQ(m_settings.value(QStringLiteral("Settings"), QStringLiteral("language"), {}), QString::fromLatin1(c.key));
    for (const char* item : {"mnuEnglish", "mnuGerman", "mnuSpanish"})
        EXPECT_EQ(m_window->findChild<QAction*>(QString::fromLatin1(item))->isChecked(), qstrcmp(item, c.item) == 0)
            << item;
    // Every text is rewritten and every count kept.
    EXPECT_EQ(panel(1), QString::fromUtf8(c.status));
    EXPECT_EQ(panel(2), QString::fromUtf8(c.songs) + QStringLiteral(" 5"));
    EXPECT_EQ(panel(3), QString::fromUtf8(c.selected) + QStringLiteral(" 2"));
    EXPECT_EQ(page()->cmbPlaylists()->itemText(0), QStringLiteral("Bob [") + QString::fromUtf8(c.allSongs) + u']');
    EXPECT_EQ(ticks(), (QList<bool>{false, true, false, true, false}));
    EXPECT_EQ(m_window->tabs()->tabText(1), QString::fromUtf8(c.secondTab));
    EXPECT_EQ(model()->headerData(SongListModel::Title, Qt::Horizontal).toString(), m_state.uiText[Text::Title]);
    EXPECT_EQ(model()->headerData(SongListModel::Bytes, Qt::Horizontal).toString(), QStringLiteral("Bytes"));

    QWidget* box = page()->cmbPlaylists();
    QWidget* label = page()->Label3();
    QWidget* search = page()->XPSearch();
    EXPECT_EQ(label->x(), box->geometry().right() + 1 + Twips::toPixels(200, box));
    EXPECT_EQ(search->x(), label->geometry().right() + 1 + Twips::toPixels(30, box));
    EXPECT_EQ(box->x() - page()->Label2()->x(), Twips::toPixels(c.playlistBoxLeft, box));
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowLanguageTest,
                         ::testing::Values(LanguageCase{"mnuEnglish", "english", "Songs:", "Output Options", 960,
                                                        "Status: Ok", "Selected:", "All Songs"},
                                           LanguageCase{"mnuGerman", "german", "Lieder:", "Einstellungen", 1800,
                                                        "Status: Ok", "Ausgewählt:", "Alle Lieder"},
                                           LanguageCase{"mnuSpanish", "spanish",
                                                        "Canciones:", "Preferencias del destino", 2300, "Estado: Ok",
                                                        "Seleccionada(s):", "Todas las Canciones"}));

} // namespace
