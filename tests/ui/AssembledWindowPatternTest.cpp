#include "AssembledWindow.h"
#include "settings/TextId.h"
#include "ui/SongListModel.h"

#include <QLabel>
#include <QTabWidget>
#include <QTreeView>

namespace {

int tickedCount(SongListPage& page)
{
    int count = 0;
    for (int row = 0; row < page.model()->rowCount(); ++row)
        count += page.model()->row(row).ticked ? 1 : 0;
    return count;
}

// Ctrl+A in a text box of the options page selects that box's text, and the
// next key replaces it; the songs of the hidden iPod tab keep their ticks.
TEST_F(AssembledWindow, CtrlAInThePatternBoxSelectsItsTextAndTicksNoSong)
{
    start();
    m_window->tabs()->setCurrentIndex(1);
    auto* pattern = child<QLineEdit>("txtOutPutFormat");
    pattern->setFocus();
    pattern->setCursorPosition(2);
    QTest::keyClick(pattern, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(tickedCount(*m_window->songListPage()), 0);
    EXPECT_EQ(pattern->selectedText(), pattern->text());
    QTest::keyClicks(pattern, QStringLiteral("%b"));
    EXPECT_EQ(pattern->text(), QStringLiteral("%b"));

    auto* folder = child<QLineEdit>("txtBrowsePath");
    folder->setText(QStringLiteral("/music/out"));
    folder->setFocus();
    QTest::keyClick(folder, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(tickedCount(*m_window->songListPage()), 0);
    EXPECT_EQ(folder->selectedText(), QStringLiteral("/music/out"));

    m_window->tabs()->setCurrentIndex(0);
    m_window->songListPage()->LV()->setFocus();
    QTest::keyClick(m_window->songListPage()->LV(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(tickedCount(*m_window->songListPage()), m_window->songListPage()->model()->rowCount());
}

// The line under the pattern names a token the table lacks, in the window's
// language, in place of the example, and shows the example again once it is gone.
TEST_F(AssembledWindow, AnUnknownTokenIsMarkedUnderThePattern)
{
    start();
    auto* example = child<QLabel>("lblOutputPreView");
    options()->setPattern(QStringLiteral("%a\\%b\\%t"));
    const QString goodExample = example->text();
    for (const char* language : {"mnuEnglish", "mnuGerman", "mnuSpanish"}) {
        trigger(language);
        options()->setPattern(QStringLiteral("%a\\%b\\%Xt %q"));
        EXPECT_EQ(example->text(), m_state->uiText[Text::PatternUnknownToken].arg(QStringLiteral("%X, %q")))
            << language;
        EXPECT_EQ(example->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    }
    trigger("mnuEnglish");
    options()->setPattern(QStringLiteral("%a\\%b\\%t"));
    EXPECT_EQ(example->text(), goodExample);
    EXPECT_EQ(example->palette().color(QPalette::WindowText), options()->palette().color(QPalette::WindowText));
}

} // namespace
