#include "AssembledWindow.h"
#include "QtPrinters.h"
#include "settings/TextId.h"
#include "web/SelfCopy.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

TEST_F(AssembledWindow, HelpMenuOpensTheLinks)
{
    start();
    trigger("mnuZopraLink");
    trigger("mnuVerlino");
    trigger("mnudonate");
    EXPECT_EQ(m_shell.targets, QStringList({m_links.webSite(), m_links.partnerSite(), m_links.donationPage()}));
    EXPECT_EQ(m_shell.parameters, QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
}

TEST_F(AssembledWindow, AboutOpensModallyAndItsButtonOpensTheWebSite)
{
    start();
    QString title;
    m_dialogs.handle = [&title](QDialog& dialog) {
        title = dialog.windowTitle();
        dialog.findChild<QAbstractButton*>(QStringLiteral("XPBWebsite"))->click();
    };
    trigger("mnuAbout");
    EXPECT_EQ(title, QStringLiteral("About"));
    EXPECT_EQ(m_shell.targets, QStringList{m_links.webSite()});
}

TEST_F(AssembledWindow, SelfCopyAsksFirstReplacesTheCopyOnTheIPodAndSaysHowItEnded)
{
    start();
    m_messages.answerYes = false;
    QFile program(m_programFolder + u'/' + SelfCopy::programFileName());
    ASSERT_TRUE(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
    program.write("unasked");
    program.close();
    trigger("mnuZopraCopy");
    ASSERT_EQ(m_messages.asked.size(), 1);
    EXPECT_EQ(m_messages.asked[0].text, m_state->uiText[Text::ZopraCopyQuestion].arg(m_root));
    EXPECT_FALSE(QFile::exists(m_root + u'/' + SelfCopy::programFileName())) << "No copies nothing";
    EXPECT_TRUE(m_messages.shown.isEmpty());
    ASSERT_TRUE(QFile::remove(program.fileName()));

    // The copy is written by the worker; its end is said when it comes.
    m_messages.answerYes = true;
    trigger("mnuZopraCopy");
    QTRY_COMPARE(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].icon, MessageBoxes::Icon::Critical);
    EXPECT_EQ(m_messages.shown[0].title, QStringLiteral("Zopra"));
    EXPECT_TRUE(m_messages.shown[0].text.startsWith(m_state->uiText[Text::ErrorsOccurred] + QStringLiteral("\n\n")))
        << m_messages.shown[0].text.toStdString();

    for (const QByteArray content : {QByteArray("first build"), QByteArray("second build")}) {
        ASSERT_TRUE(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
        program.write(content);
        program.close();
        const qsizetype said = m_messages.shown.size();
        trigger("mnuZopraCopy");
        QTRY_COMPARE(m_messages.shown.size(), said + 1);
        QFile copied(m_root + u'/' + SelfCopy::programFileName());
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        EXPECT_EQ(copied.readAll(), content);
        EXPECT_EQ(m_messages.shown.back().text, m_state->uiText[Text::ZopraCopyDone]);
        EXPECT_EQ(m_messages.shown.back().icon, MessageBoxes::Icon::Information);
    }
    EXPECT_EQ(m_messages.shown.size(), 3);
}

TEST_F(AssembledWindow, StartUpAsksAboutUpdatesOnceAndNoStoresTwo)
{
    m_settings = FakeSettingsStore();
    m_updates.checkAtStartAnswer = QStringLiteral("no");
    start();
    EXPECT_EQ(m_updates.asked, QStringList{QStringLiteral("checkAtStart")});
    EXPECT_EQ(m_versions.fetches, 0);
    EXPECT_EQ(m_settings.value(QStringLiteral("Settings"), QStringLiteral("ChkUpdates"), QString()),
              QStringLiteral("2"));
    stop();

    start();
    EXPECT_EQ(m_updates.asked.size(), 1);
}

TEST_F(AssembledWindow, AcceptedNewerBuildAtStartOpensTheDownloadPageAndEnds)
{
    m_settings.setValue(QStringLiteral("settings"), QStringLiteral("ChkUpdates"), QStringLiteral("1"));
    m_versions.build = ZOPRA_BUILD_NUMBER + 1;
    m_updates.offerAnswer = QStringLiteral("yes");
    m_state = std::make_unique<AppState>();
    m_loader = std::make_unique<SettingsLoader>(m_settings, ColumnWidthsFile::inFolder(m_programFolder),
                                                m_dir.path() + QStringLiteral("/Music"));
    m_window = std::make_unique<MainWindow>(
        *m_state, MainWindowServices{m_drives, m_settings, m_shell, m_freeSpace, m_links, &m_noIPod});
    WebCommands web(
        *m_window, *m_state,
        WebServices{m_settings, m_shell, m_links, m_versions, m_messages, m_dialogs, m_programFolder, &m_updates});
    MainWindowHooks hooks;
    web.fillHooks(hooks);
    m_window->setHooks(hooks);
    m_window->Load();

    // The page is fetched off the window's thread; the offer comes when it answers.
    QTRY_VERIFY(m_window->isUnloaded());
    EXPECT_EQ(m_shell.targets, QStringList{m_links.downloadPage()});
    m_window.reset();
}

// Start Copy never opens the transfer for an output folder on the iPod (the
// root, a folder below it, one reached through a link), an empty pattern or
// one with an unknown token: the message says why, in the window's language,
// and the options page is shown.
TEST_F(AssembledWindow, StartCopyRefusesAnOutputFolderOnTheIPodAndAnEmptyOrUnknownPattern)
{
    start();
    trigger("mnuSelectall");
    const QString link = m_dir.path() + QStringLiteral("/to-ipod");
    ASSERT_TRUE(QFile::link(m_root + QStringLiteral("/iPod_Control"), link));
    struct Refusal
    {
        QString folder;
        QString pattern;
        int text;
        QString token; // the text's %1, where it has one
    };
    const QList<Refusal> refusals = {
        {m_root, QStringLiteral("%a\\%t"), Text::OutputInsideIPod},
        {m_root + QStringLiteral("/Backup"), QStringLiteral("%a\\%t"), Text::OutputInsideIPod},
        {link + QStringLiteral("/Music"), QStringLiteral("%a\\%t"), Text::OutputInsideIPod},
        {m_dir.path() + QStringLiteral("/Music"), QStringLiteral("  "), Text::PatternEmpty},
        {m_dir.path() + QStringLiteral("/Music"), QStringLiteral("%a\\%b\\%Xt"), Text::PatternUnknownToken,
         QStringLiteral("%X")},
    };
    for (const char* language : {"mnuEnglish", "mnuGerman", "mnuSpanish"}) {
        trigger(language);
        for (const Refusal& refusal : refusals) {
            m_window->tabs()->setCurrentIndex(0);
            options()->setOutputFolderText(refusal.folder);
            options()->setPattern(refusal.pattern);
            m_messages.shown.clear();
            trigger("mnuSelectall");
            trigger("mnuStartCopy");

            EXPECT_EQ(m_dialogs.count, 0) << language << " " << refusal.folder.toStdString();
            QTRY_COMPARE(m_messages.shown.size(), 1);
            const QString expected = m_state->uiText[refusal.text];
            EXPECT_EQ(m_messages.shown[0].text, refusal.token.isEmpty() ? expected : expected.arg(refusal.token));
            EXPECT_EQ(m_window->tabs()->currentIndex(), 1);
            EXPECT_TRUE(m_window->freeSpaceTimer()->isActive());
        }
    }
    EXPECT_NE(m_state->uiText[Text::OutputInsideIPod], QString());
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/Backup")));
    EXPECT_EQ(QDir(m_root).entryList(QDir::Files), QStringList());
}

// The user asked for the check, so a server that gives no build is said;
// a newer build is offered by its number.
TEST_F(AssembledWindow, CheckForUpdatesSaysWhenTheServerCannotBeReached)
{
    start();
    m_messages.shown.clear();
    m_versions.build = 0;
    trigger("mnuCheckUpdates");
    // The page is fetched off the window's thread.
    QTRY_COMPARE(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].text,
              QStringLiteral("The update server could not be reached. Please try again later."));
    EXPECT_TRUE(m_updates.asked.isEmpty());

    m_messages.shown.clear();
    m_versions.build = ZOPRA_BUILD_NUMBER + 1;
    trigger("mnuCheckUpdates");
    QTRY_COMPARE(m_updates.offeredBuilds.size(), 1);
    EXPECT_TRUE(m_messages.shown.isEmpty());
    EXPECT_EQ(m_updates.offeredBuilds, QList<double>{ZOPRA_BUILD_NUMBER + 1});
}

TEST_F(AssembledWindow, AWebLinkThatNoBrowserOpensIsSaid)
{
    start();
    m_shell.opens = false;
    const struct
    {
        const char* action;
        QString target;
    } links[] = {{"mnuZopraLink", m_links.webSite()},
                 {"mnuVerlino", m_links.partnerSite()},
                 {"mnudonate", m_links.donationPage()}};
    for (const auto& link : links) {
        SCOPED_TRACE(link.action);
        m_messages.shown.clear();
        trigger(link.action);
        ASSERT_EQ(m_messages.shown.size(), 1);
        EXPECT_EQ(m_messages.shown[0].text, QStringLiteral("No web browser could be opened for ") + link.target + u'.');
    }

    m_shell.opens = true;
    m_messages.shown.clear();
    trigger("mnuZopraLink");
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

} // namespace
