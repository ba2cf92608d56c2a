#pragma once

#include <QString>

class LinkTargets;
class SettingsStore;
class ShellOpener;
class UpdatePrompt;
class VersionSource;

// The update check: asked once whether to check at every start
// ("ChkUpdates" 0 not asked, 1 check at start, 2 never), then offering the
// download page when the server names a higher build than this one. Nothing
// is ever downloaded or run: the page opens in the browser.
class UpdateCheck
{
public:
    enum class Outcome {
        KeepRunning,
        EndProgram, // a newer build was accepted at start-up
    };

    UpdateCheck(SettingsStore& store, VersionSource& versions, UpdatePrompt& prompt, ShellOpener& shell,
                const LinkTargets& links, int ownBuild);

    // The start-up step of the main window's load, whole.
    Outcome runAtStartup();
    // mnuCheckUpdates, whole: checks whatever "ChkUpdates" holds; never ends
    // the program. False when the version page could not be had, which the
    // user, who asked, is told.
    bool runFromMenu();

    // The same steps for a host that fetches the version page off its own
    // thread: the start-up's first step asks the first-run question and says
    // whether the page is to be fetched; the second takes the build the page
    // named (0 when it could not be had).
    bool startupWantsCheck();
    Outcome startupOffer(double latestBuild);
    bool menuOffer(double latestBuild);

    // False when an answer the user gave could not be stored.
    bool answersSaved() const { return m_answersSaved; }

private:
    void storeAnswer(const QString& chkUpdates);

    // True when the user accepted the offer of a build above this one.
    bool offerIfNewer(double latestBuild);

    SettingsStore& m_store;
    VersionSource& m_versions;
    UpdatePrompt& m_prompt;
    ShellOpener& m_shell;
    const LinkTargets& m_links;
    int m_ownBuild;
    bool m_answersSaved = true;
};
