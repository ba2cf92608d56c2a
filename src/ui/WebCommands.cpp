#include "ui/WebCommands.h"

#include "settings/AppState.h"
#include "settings/TextId.h"
#include "ui/MainWindowHooks.h"
#include "ui/MessageBoxes.h"
#include "ui/ModalRunner.h"
#include "ui/AboutDialog.h"
#include "ui/MainWindow.h"
#include "ui/UpdateQuestionDialog.h"
#include "application/IPodApplication.h"
#include "web/LinkTargets.h"
#include "web/SelfCopy.h"
#include "web/ShellOpener.h"
#include "web/UpdateCheck.h"
#include "web/VersionSource.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QThreadPool>

WebCommands::WebCommands(MainWindow& window, AppState& state, WebServices services)
    : m_window(window)
    , m_state(state)
    , m_services(std::move(services))
    , m_linkOpener(m_services.shell, m_services.messages, m_state.uiText)
{}

WebCommands::~WebCommands() = default;

void WebCommands::fillHooks(MainWindowHooks& hooks)
{
    hooks.checkForUpdates = [this] { checkForUpdatesAtStart(); };
}

void WebCommands::connectMenus()
{
    const auto onClick = [this](const char* name, auto handler) {
        if (QAction* action = m_window.findChild<QAction*>(QString::fromLatin1(name)))
            connect(action, &QAction::triggered, this, handler);
    };
    const LinkTargets& links = m_services.links;
    onClick("mnuZopraLink", [this, &links] { open(links.webSite()); });
    onClick("mnuVerlino", [this, &links] { open(links.partnerSite()); });
    onClick("mnudonate", [this, &links] { open(links.donationPage()); });
    onClick("mnuAbout", [this] { showAbout(); });
    onClick("mnuZopraCopy", [this] { copyProgramToIPod(); });
    onClick("mnuCheckUpdates", [this] { checkForUpdatesNow(); });
}

std::shared_ptr<UpdateCheck> WebCommands::makeCheck()
{
    return std::make_shared<UpdateCheck>(m_services.settings, m_services.versions, updatePrompt(), m_services.shell,
                                         m_services.links, ZOPRA_BUILD_NUMBER);
}

void WebCommands::fetchLatestBuild(std::function<void(double)> then)
{
    // The page is fetched on a thread of Qt's pool, which waits for it with
    // an event loop of its own: the window's thread never waits on the server.
    QPointer<WebCommands> self(this);
    VersionSource* versions = &m_services.versions;
    QThreadPool::globalInstance()->start([self, versions, then = std::move(then)] {
        const double build = versions->latestBuild();
        QMetaObject::invokeMethod(
            qApp,
            [self, build, then] {
                if (self && !self->m_window.isUnloaded())
                    then(build);
            },
            Qt::QueuedConnection);
    });
}

void WebCommands::checkForUpdatesAtStart()
{
    const std::shared_ptr<UpdateCheck> check = makeCheck();
    const bool fetch = check->startupWantsCheck();
    m_window.reportSettingsSave(check->answersSaved());
    if (!fetch)
        return;
    fetchLatestBuild([this, check](double build) {
        const UpdateCheck::Outcome outcome = check->startupOffer(build);
        m_window.reportSettingsSave(check->answersSaved());
        if (outcome == UpdateCheck::Outcome::EndProgram)
            m_window.close();
    });
}

void WebCommands::checkForUpdatesNow()
{
    if (m_fetching)
        return;
    m_fetching = true;
    fetchLatestBuild([this](double build) {
        m_fetching = false;
        const std::shared_ptr<UpdateCheck> check = makeCheck();
        const bool reached = check->menuOffer(build);
        m_window.reportSettingsSave(check->answersSaved());
        if (!reached)
            m_services.messages.showMessage(&m_window, MessageBoxes::Icon::Warning, QStringLiteral("Zopra"),
                                            m_state.uiText[Text::UpdateServerUnreachable]);
    });
}

void WebCommands::showAbout()
{
    AboutDialog about(m_state.uiText, m_linkOpener, m_services.links.webSite(), m_state.BuildCaption, &m_window);
    m_services.dialogs.runModal(about);
}

void WebCommands::copyProgramToIPod()
{
    // Writing to the iPod is asked first, and its end is said either way.
    const QString where =
        QDir::toNativeSeparators(m_state.IPodDrive.isEmpty() ? QStringLiteral("/") : m_state.IPodDrive);
    if (!m_services.messages.askYesNo(&m_window, QStringLiteral("Zopra"),
                                      m_state.uiText[Text::ZopraCopyQuestion].arg(where)))
        return;
    // The program file is written onto the iPod by the worker, which alone
    // touches the iPod; the end is said when it comes.
    m_window.application().copyProgram(SelfCopy(m_services.programFolder), m_state.IPodDrive,
                                       [this](const QString& reason) { sayCopyEnded(reason); });
}

void WebCommands::sayCopyEnded(const QString& reason)
{
    if (!reason.isEmpty())
        m_services.messages.showMessage(&m_window, MessageBoxes::Icon::Critical, QStringLiteral("Zopra"),
                                        SelfCopy::failureMessage(m_state.uiText, reason));
    else
        m_services.messages.showMessage(&m_window, MessageBoxes::Icon::Information, QStringLiteral("Zopra"),
                                        m_state.uiText[Text::ZopraCopyDone]);
}

UpdatePrompt& WebCommands::updatePrompt()
{
    if (m_services.updatePrompt)
        return *m_services.updatePrompt;
    if (!m_ownUpdatePrompt)
        m_ownUpdatePrompt = std::make_unique<UpdateQuestionDialog>(m_state.uiText, m_state.BuildCaption, &m_window);
    return *m_ownUpdatePrompt;
}

void WebCommands::open(const QString& target)
{
    m_linkOpener.open(&m_window, target);
}
