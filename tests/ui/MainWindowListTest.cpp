#include "MainWindowFixture.h"
#include "PinnedLocale.h"

#include "WaitUntil.h"
#include "settings/TextId.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include <functional>

namespace {

// Titles, artists, albums and genres chosen so that each search case below
// matches through one field only.
ITunesDbWriter::Database library()
{
    ITunesDbWriter::Database db;
    db.tracks = {
        TestIPod::song(10, QStringLiteral("Rockaway"), QStringLiteral("Ann"), QStringLiteral("One"),
                       QStringLiteral("Pop"), QStringLiteral(":iPod_Control:Music:F00:A.mp3"), 3000, 1999),
        TestIPod::song(11, QStringLiteral("Blue"), QStringLiteral("The ROCKets"), QStringLiteral("Two"),
                       QStringLiteral("Jazz"), QStringLiteral(":iPod_Control:Music:F01:B.m4a"), 1000, 2005),
        TestIPod::song(12, QStringLiteral("Green"), QStringLiteral("Cy"), QStringLiteral("Bedrock"),
                       QStringLiteral("Folk"), QStringLiteral(":iPod_Control:Music:F02:C.wav"), 0, 1987),
        TestIPod::song(13, QStringLiteral("Red"), QStringLiteral("Dee"), QStringLiteral("Four"),
                       QStringLiteral("Hard Rock"), QStringLiteral(":iPod_Control:Music:F03:D.mp3"), 2000, 2010),
        TestIPod::song(14, QStringLiteral("Quiet"), QStringLiteral("Eve"), QStringLiteral("Five"),
                       QStringLiteral("Ambient"), QStringLiteral(":iPod_Control:Music:ROCK:E.mp3"), 500, 2020),
    };
    db.playlists = {{QStringLiteral("Bob"), {10, 11, 12, 13, 14}, {}},
                    {QStringLiteral("Mix"), {13, 10}, {}},
                    {QStringLiteral("Empty"), {}, {}}};
    return db;
}

class MainWindowListTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        m_root = drive(QStringLiteral("ipod"));
        ASSERT_FALSE(TestIPod::write(m_root, library(), true).isEmpty());
        m_drives.roots = {m_root};
        startLoaded();
        ASSERT_EQ(model()->rowCount(), 5);
    }

    QRect rowRect(int row, int column = SongListModel::Artist) const
    {
        return list()->visualRect(model()->index(row, column));
    }

    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(list()->viewport(), button, {}, rowRect(row).center());
    }

    QList<bool> ticks() const
    {
        QList<bool> result;
        for (const SongRow& row : model()->rows())
            result << row.ticked;
        return result;
    }

    void expectBoldEqualsTick() const
    {
        for (int r = 0; r < model()->rowCount(); ++r) {
            const bool ticked = model()->row(r).ticked;
            for (int c = 0; c < SongListModel::ColumnCount; ++c)
                EXPECT_EQ(model()->index(r, c).data(Qt::FontRole).value<QFont>().bold(), ticked) << r << "," << c;
        }
    }

    QAction* startCopyItem() const { return m_window->findChild<QAction*>(QStringLiteral("mnuStartCopy")); }

    QString m_root;
};

TEST_F(MainWindowListTest, TheMasterPlaylistIsListedWithTheColumnsOfEachSong)
{
    const SongRow& first = model()->row(0);
    EXPECT_EQ(first.Title, QStringLiteral("Rockaway"));
    EXPECT_EQ(first.FileSize, QStringLiteral("2.93 KB"));
    EXPECT_EQ(first.Bytes, QStringLiteral("3000"));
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
    EXPECT_EQ(model()->row(0).FileSize, QStringLiteral("2,93 KB"));
    EXPECT_EQ(model()->row(3).FileSize, QStringLiteral("1,95 KB"));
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

TEST_F(MainWindowListTest, OneClickOnARowOrItsCheckBoxInvertsItsTickOnce)
{
    clickRow(1);
    EXPECT_EQ(ticks(), (QList<bool>{false, true, false, false, false}));
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 1"));
    EXPECT_TRUE(page()->cmdCopy()->isEnabled());
    EXPECT_TRUE(startCopyItem()->isEnabled());

    const QRect titleCell = rowRect(3, SongListModel::Title);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(titleCell.left() + 8, titleCell.center().y()));
    EXPECT_EQ(ticks(), (QList<bool>{false, true, false, true, false}));

    clickRow(1);
    EXPECT_EQ(ticks(), (QList<bool>{false, false, false, true, false}));
    expectBoldEqualsTick();
}

TEST_F(MainWindowListTest, SpaceTogglesTheCurrentRowOnce)
{
    list()->setFocus();
    list()->setCurrentIndex(model()->index(2, 0));
    QTest::keyClick(list(), Qt::Key_Space);
    EXPECT_EQ(ticks(), (QList<bool>{false, false, true, false, false}));
    QTest::keyClick(list(), Qt::Key_Space);
    EXPECT_EQ(ticks(), QList<bool>(5, false));
}

TEST_F(MainWindowListTest, SpaceTicksEveryHighlightedRowAsTheCurrentOneTurns)
{
    list()->setFocus();
    list()->setCurrentIndex(model()->index(1, 0));
    list()->selectionModel()->select(model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(list(), Qt::Key_Space);
    EXPECT_EQ(ticks(), (QList<bool>{false, true, false, true, false}));
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 2"));
    QTest::keyClick(list(), Qt::Key_Space);
    EXPECT_EQ(ticks(), QList<bool>(5, false));
}

struct MenuKeyCase
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class MainWindowMenuKeyTest : public MainWindowListTest, public ::testing::WithParamInterface<MenuKeyCase>
{};

TEST_P(MainWindowMenuKeyTest, TheKeyboardOpensTheRowMenuAtTheCurrentRow)
{
    list()->setFocus();
    list()->setCurrentIndex(model()->index(2, 0));
    QTest::keyClick(list(), GetParam().key, GetParam().modifiers);
    QMenu* popup = page()->mnuPopup();
    EXPECT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
    EXPECT_EQ(ticks(), QList<bool>(5, false));
    popup->close();
}

INSTANTIATE_TEST_SUITE_P(Keys, MainWindowMenuKeyTest,
                         ::testing::Values(MenuKeyCase{"MenuKey", Qt::Key_Menu, Qt::NoModifier},
                                           MenuKeyCase{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier}),
                         [](const ::testing::TestParamInfo<MenuKeyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MainWindowListTest, TheMenuBarHasAccessKeysAndShowsTheShortcuts)
{
    for (const char* language : {"mnuEnglish", "mnuGerman", "mnuSpanish"}) {
        m_window->findChild<QAction*>(QString::fromLatin1(language))->trigger();
        QList<QChar> keys;
        for (const char* name : {"mnuFile", "mnuTools", "mnuLanguage", "mnuHelp"}) {
            const QString title = m_window->findChild<QMenu*>(QString::fromLatin1(name))->title();
            const qsizetype amp = title.indexOf(u'&');
            ASSERT_GE(amp, 0) << language << " " << name;
            ASSERT_LT(amp + 1, title.size());
            keys << title.at(amp + 1).toLower();
        }
        EXPECT_EQ(QSet<QChar>(keys.begin(), keys.end()).size(), 4) << language << ": two menus share a key";
    }
    EXPECT_EQ(m_window->findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), QStringLiteral("&Archivo"));
    EXPECT_EQ(m_window->findChild<QMenu*>(QStringLiteral("mnuHelp"))->title(), QStringLiteral("A&yuda"));
    EXPECT_FALSE(startCopyItem()->shortcut().isEmpty());
    EXPECT_EQ(m_window->findChild<QAction*>(QStringLiteral("mnuExit"))->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(page()->mnuSelectall()->shortcut(), QKeySequence(QKeySequence::SelectAll));
}

TEST_F(MainWindowListTest, LanguagesAreRadioItemsOfOneGroupAndTheHelpMenuHidesWhatCannotBeChosen)
{
    QActionGroup* group = m_window->findChild<QAction*>(QStringLiteral("mnuEnglish"))->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isExclusive());
    for (const char* item : {"mnuGerman", "mnuSpanish"})
        EXPECT_EQ(m_window->findChild<QAction*>(QString::fromLatin1(item))->actionGroup(), group) << item;
    for (const QAction* action : m_window->findChild<QMenu*>(QStringLiteral("mnuHelp"))->actions()) {
        if (action->isVisible() && !action->isSeparator() && !action->isEnabled())
            EXPECT_TRUE(action->text() == m_state.uiText[Text::OnlineHelp]
                        || action->text() == m_state.uiText[Text::WebLinks])
                << action->text().toStdString() << " is greyed yet shown";
    }
}

TEST_F(MainWindowListTest, StartCopyIsOnWhileASongIsTickedWhateverItsSize)
{
    const int zeroBytes = listedTitles().indexOf(QStringLiteral("Green"));
    clickRow(zeroBytes);
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 1"));
    EXPECT_TRUE(page()->cmdCopy()->isEnabled());
    EXPECT_TRUE(startCopyItem()->isEnabled());

    clickRow(0);
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 2"));
    clickRow(0);
    clickRow(zeroBytes);
    EXPECT_FALSE(page()->cmdCopy()->isEnabled());
    EXPECT_FALSE(startCopyItem()->isEnabled());
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 0"));
}

// Each way the list is refilled drops the ticks; the summary and both copy
// commands must say so, or a copy of nothing could be started.
struct RefillCase
{
    const char* name;
    std::function<void(SongListPage*)> refill;
};

class MainWindowRefillTest : public MainWindowListTest, public ::testing::WithParamInterface<RefillCase>
{};

TEST_P(MainWindowRefillTest, ARefillClearsTheSummaryAndTheCopyCommands)
{
    page()->mnuSelectall()->trigger();
    ASSERT_EQ(panel(3), QStringLiteral("Selected: 5"));
    ASSERT_TRUE(startCopyItem()->isEnabled());

    GetParam().refill(page());

    EXPECT_EQ(ticks(), QList<bool>(model()->rowCount(), false));
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 0"));
    EXPECT_FALSE(page()->cmdCopy()->isEnabled());
    EXPECT_FALSE(startCopyItem()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Refills, MainWindowRefillTest,
    ::testing::Values(
        RefillCase{"search", [](SongListPage* p) { QTest::keyClicks(p->XPSearch(), QStringLiteral("rock")); }},
        RefillCase{"playlist", [](SongListPage* p) { p->choosePlaylist(1); }},
        RefillCase{"samePlaylist", [](SongListPage* p) { p->choosePlaylist(0); }},
        RefillCase{"noMatch", [](SongListPage* p) { QTest::keyClicks(p->XPSearch(), QStringLiteral("zzz")); }}),
    [](const ::testing::TestParamInfo<RefillCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowListTest, SelectAndDeselectActOnTheSelectedRowsOnly)
{
    page()->mnuSelectall()->trigger();
    list()->selectionModel()->clearSelection();
    list()->selectionModel()->select(model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list()->selectionModel()->select(model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    page()->mnuUntick()->trigger();
    EXPECT_EQ(ticks(), (QList<bool>{true, false, true, false, true}));
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 3"));

    page()->mnudeselectall()->trigger();
    EXPECT_EQ(ticks(), QList<bool>(5, false));
    page()->mnuTick()->trigger();
    EXPECT_EQ(ticks(), (QList<bool>{false, true, false, true, false}));
    expectBoldEqualsTick();
}

TEST_F(MainWindowListTest, CtrlATicksEveryRowEvenFromTheSearchBoxButCtrlShiftADoesNot)
{
    QLineEdit* search = page()->XPSearch();
    search->setFocus();
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ticks(), QList<bool>(5, false));

    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ticks(), QList<bool>(5, true));
    EXPECT_TRUE(search->text().isEmpty()) << "the key ticks; it does not type";
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 5"));
    expectBoldEqualsTick();
}

TEST_F(MainWindowListTest, TheRightButtonOpensTheMenuWithoutChangingTicks)
{
    clickRow(0);
    QMenu* popup = page()->mnuPopup();
    const QPoint at = rowRect(2).center();
    QTest::mouseClick(list()->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, list()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list()->viewport(), &request);
    EXPECT_TRUE(waitUntil([popup] { return popup->isVisible(); })) << "no menu opened";
    EXPECT_EQ(ticks(), (QList<bool>{true, false, false, false, false}));
    popup->close();
}

TEST_F(MainWindowListTest, PlayOpensTheSelectedSongOnTheIPod)
{
    const int row = listedTitles().indexOf(QStringLiteral("Red"));
    list()->setCurrentIndex(model()->index(row, 0));
    page()->mnuPlayTrack()->trigger();

    ASSERT_EQ(m_shell.targets.size(), 1);
    EXPECT_EQ(m_shell.targets[0], m_root + QStringLiteral("/iPod_Control/Music/F03/D.mp3"));
    EXPECT_EQ(m_shell.parameters[0], QStringLiteral("1"));

    list()->selectionModel()->clearSelection();
    page()->mnuPlayTrack()->trigger();
    EXPECT_EQ(m_shell.targets.size(), 1) << "a current row that is not selected is not played";
}

// Play goes through the same check as the copy: a song file that is a link
// to a file beside the iPod root is not opened.
TEST_F(MainWindowListTest, PlayOpensNothingOutsideTheIPod)
{
    const QString outside = m_dir.filePath(QStringLiteral("outside.mp3"));
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString song = m_root + QStringLiteral("/iPod_Control/Music/F03/D.mp3");
    ASSERT_TRUE(QFile::remove(song));
    if (!QFile::link(outside, song))
        GTEST_SKIP() << "this platform makes no symbolic links";

    list()->setCurrentIndex(model()->index(listedTitles().indexOf(QStringLiteral("Red")), 0));
    page()->mnuPlayTrack()->trigger();

    EXPECT_TRUE(m_shell.targets.isEmpty());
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
    EXPECT_FALSE(page()->cmdCopy()->isEnabled());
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
    ASSERT_TRUE(page()->cmdCopy()->isEnabled());

    page()->choosePlaylist(1);

    EXPECT_EQ(listedTitles(), (QStringList{"Red", "Rockaway"}));
    EXPECT_TRUE(page()->XPSearch()->text().isEmpty());
    EXPECT_FALSE(page()->cmdCopy()->isEnabled());
    page()->choosePlaylist(2);
    EXPECT_EQ(model()->rowCount(), 0);
}

TEST_F(MainWindowListTest, HeaderClicksSortAndToggleAndTheOrderSurvivesARefill)
{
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
        if (!action->isSeparator() && action->objectName() != u"mnuVerlino")
            items << action->text();
    }
    const UiText& text = m_state.uiText;
    EXPECT_EQ(items, (QStringList{text[Text::OnlineHelp], text[Text::Help], text[Text::WebLinks],
                                  text[Text::ZopraOnTheWeb], text[Text::MakeDonation], text[Text::About]}));
    EXPECT_EQ(items.first(), QStringLiteral("Ayuda en línea"));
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
    EXPECT_EQ(m_window->Tab1()->tabText(1), QString::fromUtf8(c.secondTab));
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
