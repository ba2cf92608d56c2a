#include "ui/LinkOpener.h"
#include "ui/Twips.h"
#include "ui/NoIPodDialog.h"

#include "QtPrinters.h"
#include "RecordingMessageBoxes.h"
#include "RecordingShellOpener.h"
#include "ScriptedFolderChooser.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace {

UiText textIn(const char* language)
{
    UiText text;
    text.SetLanguage(QString::fromLatin1(language));
    return text;
}

class NoIPodDialogLanguage : public ::testing::TestWithParam<const char*>
{
protected:
    UiText m_text = textIn(GetParam());
    RecordingShellOpener m_shell;
    RecordingMessageBoxes m_messages;
    LinkOpener m_links{m_shell, m_messages, m_text};
    ScriptedFolderChooser m_folders;
    NoIPodDialog m_dialog{m_text, m_links, m_folders, QStringLiteral("help.test")};

    QPushButton* button(const char* name) const { return m_dialog.findChild<QPushButton*>(QString::fromLatin1(name)); }
    QLabel* label(const char* name) const { return m_dialog.findChild<QLabel*>(QString::fromLatin1(name)); }
};

TEST_P(NoIPodDialogLanguage, EveryTextIsInTheLanguage)
{
    EXPECT_EQ(m_dialog.windowTitle(), m_text[Text::MissingIPod]);
    EXPECT_EQ(button("cmdRetry")->text(), m_text[Text::Retry]);
    EXPECT_EQ(button("cmdCancel")->text(), m_text[Text::Quit]);
    EXPECT_EQ(button("cmdHelp")->text(), m_text[Text::Help]);
    EXPECT_EQ(button("cmdFolder")->text(), m_text[Text::OpenIPodFolder]);
    EXPECT_EQ(label("Label2")->text(), m_text[Text::ManualModeHint]);
    EXPECT_EQ(label("Label1")->text(), m_text[Text::NoIPodFound]);
}

TEST_P(NoIPodDialogLanguage, CaptionsHaveRoomAndTheSentencesDoNotTouch)
{
    m_dialog.show();
    const int room = Twips::toPixels(60, &m_dialog);
    for (const char* name : {"cmdHelp", "cmdFolder", "cmdRetry", "cmdCancel"}) {
        const QPushButton* b = button(name);
        EXPECT_GE(b->width() - b->fontMetrics().horizontalAdvance(b->text()), 2 * room) << name;
        EXPECT_TRUE(m_dialog.rect().contains(b->geometry())) << name;
    }
    const QLabel* first = label("Label1");
    const QLabel* second = label("Label2");
    EXPECT_GE(first->height(), first->heightForWidth(first->width()));
    EXPECT_GE(second->height(), second->heightForWidth(second->width()));
    EXPECT_GE(second->y() - first->geometry().bottom(), room);
    EXPECT_GE(button("cmdRetry")->y() - second->geometry().bottom(), room);
    EXPECT_TRUE(m_dialog.rect().contains(second->geometry()));
}

INSTANTIATE_TEST_SUITE_P(Languages, NoIPodDialogLanguage, ::testing::Values("english", "german", "spanish"));

TEST(NoIPodDialogTexts, EnglishCaptions)
{
    const UiText text = textIn("english");
    RecordingShellOpener shell;
    RecordingMessageBoxes messages;
    const LinkOpener links(shell, messages, text);
    ScriptedFolderChooser folders;
    const NoIPodDialog dialog(text, links, folders, QStringLiteral("help.test"));
    const auto caption = [&dialog](const char* name) {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name))->text();
    };

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Missing iPod"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("No iPod found, Please connect your iPod and retry!"));
    EXPECT_EQ(caption("cmdHelp"), QStringLiteral("Help"));
    EXPECT_EQ(caption("cmdRetry"), QStringLiteral("Retry"));
    EXPECT_EQ(caption("cmdCancel"), QStringLiteral("Quit"));
    EXPECT_EQ(caption("cmdFolder"), QStringLiteral("Open iPod Folder…"));
}

// One way of acting on the open dialog, and what it leaves.
struct ExitCase
{
    const char* name;
    std::function<void(NoIPodDialog&)> act;
    bool stillOpen;
    bool quit;
    QStringList opened;
    QString chosen = {}; // what the folder browser answers
    QString folder = {}; // the folder the dialog gives back
};

void PrintTo(const ExitCase& exit, std::ostream* out)
{
    *out << exit.name;
}

void click(NoIPodDialog& dialog, const char* button)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

class NoIPodDialogExit : public ::testing::TestWithParam<ExitCase>
{};

TEST_P(NoIPodDialogExit, OnlyQuitAnswersQuitAndHelpKeepsTheDialogOpen)
{
    const UiText text = textIn("english");
    RecordingShellOpener shell;
    RecordingMessageBoxes messages;
    const LinkOpener links(shell, messages, text);
    ScriptedFolderChooser folders;
    folders.result = GetParam().chosen;
    NoIPodDialog dialog(text, links, folders, QStringLiteral("help.test"));
    dialog.open();
    ASSERT_TRUE(dialog.isVisible());

    GetParam().act(dialog);

    EXPECT_EQ(dialog.isVisible(), GetParam().stillOpen);
    EXPECT_EQ(dialog.NoIPodQuit(), GetParam().quit);
    EXPECT_EQ(dialog.chosenFolder(), GetParam().folder);
    EXPECT_EQ(shell.targets, GetParam().opened);
    EXPECT_EQ(shell.parameters, QStringList(GetParam().opened.size(), QStringLiteral("1")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoIPodDialogExit,
    ::testing::Values(
        ExitCase{"Retry", [](NoIPodDialog& d) { click(d, "cmdRetry"); }, false, false, {}},
        ExitCase{"Quit", [](NoIPodDialog& d) { click(d, "cmdCancel"); }, false, true, {}},
        ExitCase{"Escape", [](NoIPodDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false, false, {}},
        // Keys go to the focused button, as they do in the real window.
        ExitCase{"Escape on the focus",
                 [](NoIPodDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); },
                 false,
                 false,
                 {}},
        ExitCase{"Enter on the focus",
                 [](NoIPodDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); },
                 false,
                 false,
                 {}},
        ExitCase{"Open iPod Folder",
                 [](NoIPodDialog& d) { click(d, "cmdFolder"); },
                 false,
                 false,
                 {},
                 QStringLiteral("/media/copy"),
                 QStringLiteral("/media/copy")},
        ExitCase{"Open iPod Folder cancelled", [](NoIPodDialog& d) { click(d, "cmdFolder"); }, true, false, {}},
        ExitCase{"Help", [](NoIPodDialog& d) { click(d, "cmdHelp"); }, true, false, {QStringLiteral("help.test")}},
        ExitCase{"Help twice then Quit",
                 [](NoIPodDialog& d) {
                     click(d, "cmdHelp");
                     click(d, "cmdHelp");
                     click(d, "cmdCancel");
                 },
                 false,
                 true,
                 {QStringLiteral("help.test"), QStringLiteral("help.test")}}),
    [](const ::testing::TestParamInfo<ExitCase>& info) {
        return QString::fromLatin1(info.param.name).replace(u' ', u'_').toStdString();
    });

// A desktop with no browser for the help page: the click is not lost
// without a word, and the dialog stays open for Retry.
TEST(NoIPodDialogHelp, SaysSoWhenNoBrowserOpensThePage)
{
    const UiText text = textIn("english");
    RecordingShellOpener shell;
    shell.opens = false;
    RecordingMessageBoxes messages;
    const LinkOpener links(shell, messages, text);
    ScriptedFolderChooser folders;
    NoIPodDialog dialog(text, links, folders, QStringLiteral("help.test"));
    dialog.open();

    click(dialog, "cmdHelp");

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(messages.shown[0].text, text[Text::BrowserNotOpened].arg(QStringLiteral("help.test")));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(NoIPodDialogKeys, RetryIsTheDefaultAndHasTheFocusWhenTheDialogOpens)
{
    const UiText text = textIn("english");
    RecordingShellOpener shell;
    RecordingMessageBoxes messages;
    const LinkOpener links(shell, messages, text);
    ScriptedFolderChooser folders;
    NoIPodDialog dialog(text, links, folders, QStringLiteral("help.test"));
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    const auto* retry = dialog.findChild<QPushButton*>(QStringLiteral("cmdRetry"));
    EXPECT_TRUE(retry->isDefault());
    EXPECT_EQ(dialog.focusWidget(), retry);
    EXPECT_EQ(QApplication::focusWidget(), retry);
    for (const char* other : {"cmdHelp", "cmdFolder", "cmdCancel"})
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QString::fromLatin1(other))->isDefault()) << other;
}

TEST(NoIPodDialogLook, ContinuesAsRetryOnceALookFindsAnIPod)
{
    const UiText text = textIn("english");
    RecordingShellOpener shell;
    RecordingMessageBoxes messages;
    const LinkOpener links(shell, messages, text);
    ScriptedFolderChooser folders;
    NoIPodDialog dialog(text, links, folders, QStringLiteral("help.test"));
    int looks = 0;
    bool attached = false;
    std::function<void(bool)> pending;
    // The look answers when the test says so, as the worker does once the
    // disks were looked at.
    dialog.setLook([&](std::function<void(bool)> answer) {
        ++looks;
        pending = std::move(answer);
    });
    const auto answer = [&] { std::exchange(pending, {})(attached); };
    dialog.open();
    // The look runs on the dialog's timer; the test gives its ticks instead
    // of waiting for them.
    auto* timer = dialog.findChild<QTimer*>(QStringLiteral("tmrLook"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), NoIPodDialog::kLookInterval);
    timer->stop();
    const auto tick = [timer] { ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout")); };

    tick();
    EXPECT_EQ(looks, 1);
    tick();
    EXPECT_EQ(looks, 1) << "no second look while the first has not answered";
    answer();
    EXPECT_TRUE(dialog.isVisible());
    attached = true;
    tick();
    EXPECT_EQ(looks, 2);
    EXPECT_TRUE(dialog.isVisible());
    answer();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.NoIPodQuit());
}

} // namespace
