#include "web/UpdateCheck.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsNumber.h"
#include "settings/SettingsStore.h"
#include "web/LinkTargets.h"
#include "web/ShellOpener.h"
#include "web/UpdatePrompt.h"
#include "web/VersionSource.h"

using namespace SettingsKeys;

namespace {

const QString kYes = QStringLiteral("yes");
const QString kNo = QStringLiteral("no");

bool isAnswer(const QString& action, const QString& answer)
{
    return action.trimmed().compare(answer, Qt::CaseInsensitive) == 0;
}

bool chkUpdatesEquals(const SettingsStore& store, const QString& section, double wanted)
{
    const auto value = SettingsNumber::parse(store.value(section, kChkUpdates, QStringLiteral("0")));
    return value && *value == wanted;
}

} // namespace

UpdateCheck::UpdateCheck(SettingsStore& store, VersionSource& versions, UpdatePrompt& prompt, ShellOpener& shell,
                         const LinkTargets& links, int ownBuild)
    : m_store(store)
    , m_versions(versions)
    , m_prompt(prompt)
    , m_shell(shell)
    , m_links(links)
    , m_ownBuild(ownBuild)
{}

UpdateCheck::Outcome UpdateCheck::runAtStartup()
{
    return startupWantsCheck() ? startupOffer(m_versions.latestBuild()) : Outcome::KeepRunning;
}

bool UpdateCheck::runFromMenu()
{
    return menuOffer(m_versions.latestBuild());
}

bool UpdateCheck::startupWantsCheck()
{
    if (chkUpdatesEquals(m_store, kSection, 0)) {
        // Closing the question (Escape) declines it, so that it does not come
        // back at every start; Check for Updates stays in the menu.
        const QString action = m_prompt.askCheckAtStart();
        storeAnswer(isAnswer(action, kYes) ? QStringLiteral("1") : QStringLiteral("2"));
    }
    return chkUpdatesEquals(m_store, kSectionLower, 1);
}

UpdateCheck::Outcome UpdateCheck::startupOffer(double latestBuild)
{
    return offerIfNewer(latestBuild) ? Outcome::EndProgram : Outcome::KeepRunning;
}

bool UpdateCheck::menuOffer(double latestBuild)
{
    // No build is numbered 0: it is what an unreachable server or a page
    // without a number gives.
    if (!(latestBuild > 0))
        return false;
    offerIfNewer(latestBuild);
    return true;
}

bool UpdateCheck::offerIfNewer(double latestBuild)
{
    if (!(latestBuild > m_ownBuild))
        return false;
    const QString action = m_prompt.offerNewBuild(latestBuild, m_ownBuild);
    if (isAnswer(action, kYes)) {
        storeAnswer(QStringLiteral("1"));
        m_shell.ShellOpen(m_links.downloadPage(), QStringLiteral("1"));
        return true;
    }
    if (isAnswer(action, kNo))
        storeAnswer(QStringLiteral("2"));
    return false;
}

void UpdateCheck::storeAnswer(const QString& chkUpdates)
{
    m_answersSaved = m_store.setValue(kSectionLower, kChkUpdates, chkUpdates) && m_answersSaved;
}
