#include "MainWindowListTest.h"

#include "WaitUntil.h"
#include "settings/TextId.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>

#include <functional>

namespace {

TEST_F(MainWindowListTest, OneClickOnARowOrItsCheckBoxInvertsItsTickOnce)
{
    clickRow(1);
    EXPECT_EQ(ticks(), (QList<bool>{false, true, false, false, false}));
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 1"));
    EXPECT_TRUE(page()->copyButton()->isEnabled());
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
    QMenu* popup = page()->popupMenu();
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
    EXPECT_EQ(page()->selectAllAction()->shortcut(), QKeySequence(QKeySequence::SelectAll));
}

TEST_F(MainWindowListTest, LanguagesAreRadioItemsOfOneGroupAndTheHelpMenuHidesWhatCannotBeChosen)
{
    QActionGroup* group = m_window->findChild<QAction*>(QStringLiteral("mnuEnglish"))->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isExclusive());
    for (const char* item : {"mnuGerman", "mnuSpanish"})
        EXPECT_EQ(m_window->findChild<QAction*>(QString::fromLatin1(item))->actionGroup(), group) << item;
    for (const QAction* action : m_window->findChild<QMenu*>(QStringLiteral("mnuHelp"))->actions()) {
        if (action->isVisible() && !action->isSeparator())
            EXPECT_TRUE(action->isEnabled()) << action->text().toStdString() << " is greyed yet shown";
    }
}

// Every item of every menu has a key of its own within its menu, in every language.
TEST_F(MainWindowListTest, EveryMenuItemHasAKeyOfItsOwn)
{
    for (const char* language : {"mnuEnglish", "mnuGerman", "mnuSpanish"}) {
        m_window->findChild<QAction*>(QString::fromLatin1(language))->trigger();
        for (const char* name : {"mnuFile", "mnuTools", "mnuLanguage", "mnuHelp"}) {
            QString keys;
            for (const QAction* action : m_window->findChild<QMenu*>(QString::fromLatin1(name))->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                const qsizetype amp = action->text().indexOf(u'&');
                ASSERT_GE(amp, 0) << language << ": " << action->text().toStdString();
                const QChar key = action->text().at(amp + 1).toLower();
                EXPECT_FALSE(keys.contains(key)) << language << ": " << action->text().toStdString();
                keys += key;
            }
        }
    }
}

TEST_F(MainWindowListTest, StartCopyIsOnWhileASongIsTickedWhateverItsSize)
{
    const int zeroBytes = listedTitles().indexOf(QStringLiteral("Green"));
    clickRow(zeroBytes);
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 1"));
    EXPECT_TRUE(page()->copyButton()->isEnabled());
    EXPECT_TRUE(startCopyItem()->isEnabled());

    clickRow(0);
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 2"));
    clickRow(0);
    clickRow(zeroBytes);
    EXPECT_FALSE(page()->copyButton()->isEnabled());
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
    page()->selectAllAction()->trigger();
    ASSERT_EQ(panel(3), QStringLiteral("Selected: 5"));
    ASSERT_TRUE(startCopyItem()->isEnabled());

    GetParam().refill(page());

    EXPECT_EQ(ticks(), QList<bool>(model()->rowCount(), false));
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 0"));
    EXPECT_FALSE(page()->copyButton()->isEnabled());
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
    page()->selectAllAction()->trigger();
    list()->selectionModel()->clearSelection();
    list()->selectionModel()->select(model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list()->selectionModel()->select(model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    page()->untickAction()->trigger();
    EXPECT_EQ(ticks(), (QList<bool>{true, false, true, false, true}));
    EXPECT_EQ(panel(3), QStringLiteral("Selected: 3"));

    page()->deselectAllAction()->trigger();
    EXPECT_EQ(ticks(), QList<bool>(5, false));
    page()->tickAction()->trigger();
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
    QMenu* popup = page()->popupMenu();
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
    page()->playAction()->trigger();

    // The song's file is looked up on the worker.
    QTRY_COMPARE(m_shell.targets.size(), 1);
    EXPECT_EQ(m_shell.targets[0], m_root + QStringLiteral("/iPod_Control/Music/F03/D.mp3"));
    EXPECT_EQ(m_shell.parameters[0], QStringLiteral("1"));

    list()->selectionModel()->clearSelection();
    page()->playAction()->trigger();
    EXPECT_EQ(m_shell.targets.size(), 1) << "a current row that is not selected is not played";
}

// A desktop with no program for the song's file: Play says so in the status
// bar instead of passing without a word.
TEST_F(MainWindowListTest, PlayThatNoProgramOpensIsSaid)
{
    m_shell.opens = false;
    const int row = listedTitles().indexOf(QStringLiteral("Red"));
    list()->setCurrentIndex(model()->index(row, 0));
    page()->playAction()->trigger();

    QTRY_COMPARE(m_shell.targets.size(), 1);
    const QString said = m_state.uiText[Text::PlayNotOpened].arg(QDir::toNativeSeparators(m_shell.targets[0]));
    EXPECT_EQ(panel(1), said);
    // Longer than its panel: the tooltip holds it whole.
    EXPECT_EQ(m_window->statusPanels()->findChild<QLabel*>(QStringLiteral("sBarPanel1"))->toolTip(), said);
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
    page()->playAction()->trigger();

    EXPECT_TRUE(m_shell.targets.isEmpty());
}

} // namespace
