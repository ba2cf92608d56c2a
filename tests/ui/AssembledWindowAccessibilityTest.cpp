#include "AssembledWindow.h"
#include "settings/TextId.h"
#include "ui/MnemonicLetters.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace {

// Every input of the window is named for screen readers in the window's
// language, the labels' keys are none of the menus', and the two commands
// of the song list say what they do.
TEST_F(AssembledWindow, EveryInputIsNamedAndTheListsCommandsExplainThemselves)
{
    start();
    for (const char* language : {"mnuEnglish", "mnuGerman", "mnuSpanish"}) {
        trigger(language);
        for (const QWidget* input : m_window->findChildren<QWidget*>()) {
            const bool isInput = qobject_cast<const QLineEdit*>(input) || qobject_cast<const QComboBox*>(input)
                                 || qobject_cast<const QTreeView*>(input);
            // A combo box's own parts are named by the box.
            if (isInput && !qobject_cast<const QComboBox*>(input->parentWidget()))
                EXPECT_FALSE(input->accessibleName().isEmpty()) << language << ": " << input->objectName().toStdString();
        }
        SongListPage* page = m_window->songListPage();
        EXPECT_EQ(page->XPSearch()->toolTip(), m_state->uiText[Text::SearchTooltip]) << language;
        EXPECT_EQ(page->copyButton()->toolTip(), m_state->uiText[Text::StartCopyTooltip]) << language;
        QString menuKeys;
        for (const QString& title : MnemonicLetters::menuTitles(m_state->uiText))
            menuKeys += title.at(title.indexOf(u'&') + 1).toLower();
        for (const QLabel* label : {page->Label2(), page->Label3()}) {
            const qsizetype mark = label->text().indexOf(u'&');
            ASSERT_GE(mark, 0) << language;
            EXPECT_FALSE(menuKeys.contains(label->text().at(mark + 1).toLower()))
                << language << ": " << label->text().toStdString();
        }
    }
}

} // namespace
