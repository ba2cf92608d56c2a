#include "web/UpdateCheck.h"

#include "FakeSettingsStore.h"
#include "FixedVersionSource.h"
#include "QtPrinters.h"
#include "RecordingShellOpener.h"
#include "ScriptedUpdatePrompt.h"
#include "web/LinkTargets.h"

#include <gtest/gtest.h>

namespace {

constexpr int kOwnBuild = 42;
const QString kAbsent = QStringLiteral("<absent>");
const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("ChkUpdates");

class UpdateCheckFixture
{
protected:
    UpdateCheckFixture() : m_check(m_store, m_versions, m_prompt, m_shell, m_links, kOwnBuild) {}
    QString stored() const { return m_store.value(QStringLiteral("settings"), kKey, kAbsent); }

    FakeSettingsStore m_store;
    FixedVersionSource m_versions;
    ScriptedUpdatePrompt m_prompt;
    RecordingShellOpener m_shell;
    LinkTargets m_links;
    UpdateCheck m_check;
};

struct StartupCase
{
    const char* name;
    const char* stored; // nullptr: absent
    const char* question;
    double latest;
    const char* offer;
    QStringList asked;
    int fetches;
    const char* storedAfter; // nullptr: absent
    bool opensDownload;
};

class UpdateStartup : public UpdateCheckFixture, public ::testing::TestWithParam<StartupCase>
{};

TEST_P(UpdateStartup, FollowsTheStoredAnswer)
{
    const StartupCase& c = GetParam();
    if (c.stored)
        m_store.setValue(kSection, kKey, QString::fromLatin1(c.stored));
    m_prompt.checkAtStartAnswer = QString::fromLatin1(c.question);
    m_prompt.offerAnswer = QString::fromLatin1(c.offer);
    m_versions.build = c.latest;

    const UpdateCheck::Outcome outcome = m_check.runAtStartup();

    EXPECT_EQ(m_prompt.asked, c.asked);
    EXPECT_EQ(m_versions.fetches, c.fetches);
    EXPECT_EQ(stored(), c.storedAfter ? QString::fromLatin1(c.storedAfter) : kAbsent);
    EXPECT_EQ(m_shell.targets, c.opensDownload ? QStringList{m_links.downloadPage()} : QStringList{});
    if (c.opensDownload)
        EXPECT_EQ(m_shell.parameters, QStringList{QStringLiteral("1")});
    EXPECT_EQ(outcome, c.opensDownload ? UpdateCheck::Outcome::EndProgram : UpdateCheck::Outcome::KeepRunning);
}

const QStringList kQuestion{QStringLiteral("checkAtStart")};
const QStringList kOffer{QStringLiteral("offer")};
const QStringList kBoth{QStringLiteral("checkAtStart"), QStringLiteral("offer")};

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateStartup,
    ::testing::Values(
        StartupCase{"FirstRunYesThenAcceptNewer", nullptr, "yes", kOwnBuild + 1, "yes", kBoth, 1, "1", true},
        StartupCase{"FirstRunYesNothingNewer", nullptr, "Yes", kOwnBuild, "yes", kQuestion, 1, "1", false},
        StartupCase{"FirstRunNoChecksNothing", nullptr, "no", kOwnBuild + 1, "yes", kQuestion, 0, "2", false},
        StartupCase{"FirstRunClosedDeclines", nullptr, "", kOwnBuild + 1, "yes", kQuestion, 0, "2", false},
        StartupCase{"ZeroStoredAsks", "0", "NO", kOwnBuild + 1, "yes", kQuestion, 0, "2", false},
        StartupCase{"OneChecksWithoutAsking", "1", "no", kOwnBuild + 1, "yes", kOffer, 1, "1", true},
        StartupCase{"OneWithBlanksAndZeros", " 01", "no", kOwnBuild + 0.5, "yes", kOffer, 1, "1", true},
        StartupCase{"DecliningTheOfferStoresTwo", "1", "", kOwnBuild + 1, "no", kOffer, 1, "2", false},
        StartupCase{"ClosingTheOfferChangesNothing", "1", "", kOwnBuild + 1, "", kOffer, 1, "1", false},
        StartupCase{"OlderBuildOffersNothing", "1", "", kOwnBuild - 1, "yes", {}, 1, "1", false},
        StartupCase{"UnreachableServerOffersNothing", "1", "", 0, "yes", {}, 1, "1", false},
        StartupCase{"TwoNeitherAsksNorChecks", "2", "yes", kOwnBuild + 1, "yes", {}, 0, "2", false},
        StartupCase{"NotANumberDoesNothing", "often", "yes", kOwnBuild + 1, "yes", {}, 0, "often", false}),
    [](const auto& info) { return info.param.name; });

class UpdateFromMenu : public UpdateCheckFixture, public ::testing::Test
{};

TEST_F(UpdateFromMenu, ChecksEvenWhenStartupChecksAreOff)
{
    m_store.setValue(kSection, kKey, QStringLiteral("2"));
    m_versions.build = kOwnBuild + 1;
    m_prompt.offerAnswer = QStringLiteral("yes");

    m_check.runFromMenu();

    EXPECT_EQ(m_prompt.asked, kOffer);
    EXPECT_EQ(m_shell.targets, QStringList{m_links.downloadPage()});
    EXPECT_EQ(stored(), QStringLiteral("1"));
}

TEST_F(UpdateFromMenu, DecliningStoresTwoSoTheNextStartDoesNotCheck)
{
    m_store.setValue(kSection, kKey, QStringLiteral("1"));
    m_versions.build = kOwnBuild + 1;
    m_prompt.offerAnswer = QStringLiteral("No");

    m_check.runFromMenu();
    EXPECT_EQ(stored(), QStringLiteral("2"));
    EXPECT_TRUE(m_shell.targets.isEmpty());

    m_check.runAtStartup();
    EXPECT_EQ(m_versions.fetches, 1);
}

struct MenuCase
{
    const char* name;
    double latest;
    bool reached;
    QList<double> offered;
};

class UpdateFromMenuCases : public UpdateCheckFixture, public ::testing::TestWithParam<MenuCase>
{};

// The user asked, so a server that gives no build is reported to the
// caller, and an offer names the build it offers.
TEST_P(UpdateFromMenuCases, SaysWhetherTheServerAnsweredAndNamesTheOffer)
{
    m_versions.build = GetParam().latest;
    m_prompt.offerAnswer = QStringLiteral("no");

    EXPECT_EQ(m_check.runFromMenu(), GetParam().reached);

    EXPECT_EQ(m_prompt.offeredBuilds, GetParam().offered);
    if (!GetParam().offered.isEmpty())
        EXPECT_EQ(m_prompt.offeredOwnBuild, kOwnBuild);
    EXPECT_EQ(stored(), GetParam().offered.isEmpty() ? kAbsent : QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Table, UpdateFromMenuCases,
                         ::testing::Values(MenuCase{"Unreachable", 0, false, {}},
                                           MenuCase{"SameBuild", kOwnBuild, true, {}},
                                           MenuCase{"OlderBuild", kOwnBuild - 1, true, {}},
                                           MenuCase{"NewerBuild", kOwnBuild + 3, true, {kOwnBuild + 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

// An answer the store cannot keep is said as not kept; a question left
// without an answer writes nothing and nothing is said.
struct UnsavedAnswerCase
{
    const char* name;
    const char* question;
    const char* offer;
    bool fromMenu;
    bool saved;
};

class UpdateAnswerUnsaved : public UpdateCheckFixture, public ::testing::TestWithParam<UnsavedAnswerCase>
{};

TEST_P(UpdateAnswerUnsaved, SaysWhetherTheAnswerWasKept)
{
    const UnsavedAnswerCase& c = GetParam();
    m_prompt.checkAtStartAnswer = QString::fromLatin1(c.question);
    m_prompt.offerAnswer = QString::fromLatin1(c.offer);
    m_versions.build = kOwnBuild + 1;
    m_store.failWrites = true;

    if (c.fromMenu)
        m_check.runFromMenu();
    else
        m_check.runAtStartup();

    EXPECT_EQ(m_check.answersSaved(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Table, UpdateAnswerUnsaved,
                         ::testing::Values(UnsavedAnswerCase{"StartNo", "no", "", false, false},
                                           UnsavedAnswerCase{"StartYes", "yes", "", false, false},
                                           UnsavedAnswerCase{"StartClosed", "", "", false, false},
                                           UnsavedAnswerCase{"MenuOfferNo", "", "no", true, false},
                                           UnsavedAnswerCase{"MenuOfferYes", "", "yes", true, false},
                                           UnsavedAnswerCase{"MenuOfferClosed", "", "", true, true}),
                         [](const auto& info) { return info.param.name; });

} // namespace
