#include "settings/LanguageChoice.h"

#include "FakeSettingsStore.h"
#include "QtPrinters.h"
#include "ScriptedLanguagePrompt.h"

#include <gtest/gtest.h>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kLanguage = QStringLiteral("Language");

struct StartupCase
{
    const char* name;
    const char* stored; // nullptr: nothing stored
    const char* answer; // what the chooser gives
    bool asks;
    const char* language;    // for SetLanguage
    const char* storedAfter; // nullptr: still nothing stored
};

class LanguageStartup : public ::testing::TestWithParam<StartupCase>
{};

TEST_P(LanguageStartup, StoredLanguageOrTheChoosersAnswer)
{
    const StartupCase& c = GetParam();
    FakeSettingsStore store;
    if (c.stored)
        store.setValue(kSettings, kLanguage, QString::fromLatin1(c.stored));
    ScriptedLanguagePrompt chooser(QString::fromLatin1(c.answer));

    const LanguageChoice::Startup startup = LanguageChoice::startupLanguage(store, chooser);
    EXPECT_EQ(startup.key, QString::fromLatin1(c.language));
    EXPECT_TRUE(startup.saved);
    EXPECT_EQ(chooser.shown, c.asks ? 1 : 0);
    if (c.storedAfter)
        EXPECT_EQ(store.value(kSettings, kLanguage, QString()), QString::fromLatin1(c.storedAfter));
    else
        EXPECT_FALSE(store.contains(kSettings, kLanguage));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageStartup,
    ::testing::Values(StartupCase{"StoredSkipsTheChooser", "german", "spanish", false, "german", "german"},
                      StartupCase{"StoredInOtherCase", "Spanish", "", false, "spanish", "Spanish"},
                      StartupCase{"FirstRunStoresTheChoice", nullptr, "german", true, "german", "german"},
                      StartupCase{"AnswerInOtherCase", nullptr, "ENGLISH", true, "english", "english"},
                      StartupCase{"ClosedStoresNothing", nullptr, "", true, "", nullptr},
                      StartupCase{"UnknownAnswerStoresNothing", nullptr, "french", true, "", nullptr},
                      StartupCase{"EmptyStoredAsksAgain", "", "spanish", true, "spanish", "spanish"},
                      StartupCase{"UnknownStoredAsksAgain", "klingon", "english", true, "english", "english"}),
    [](const auto& info) { return info.param.name; });

TEST(LanguageChoiceRemember, ChoiceWrittenUnderSettingsIsFoundUnderSettingsCapitalised)
{
    FakeSettingsStore store;
    LanguageChoice::remember(store, QStringLiteral("spanish"));
    ScriptedLanguagePrompt chooser;

    EXPECT_EQ(store.value(QStringLiteral("Settings"), kLanguage, QString()), QStringLiteral("spanish"));
    EXPECT_EQ(LanguageChoice::startupLanguage(store, chooser).key, QStringLiteral("spanish"));
    EXPECT_EQ(chooser.shown, 0);
}

// A choice the store cannot keep is still this run's language, and said
// as not kept; a stored one needs no write.
TEST(LanguageChoiceUnsaved, TheAnswerIsUsedAndSaidAsNotKept)
{
    FakeSettingsStore store;
    store.failWrites = true;
    ScriptedLanguagePrompt chooser(QStringLiteral("german"));
    const LanguageChoice::Startup startup = LanguageChoice::startupLanguage(store, chooser);
    EXPECT_EQ(startup.key, QStringLiteral("german"));
    EXPECT_FALSE(startup.saved);
    EXPECT_FALSE(LanguageChoice::remember(store, QStringLiteral("spanish")));

    store.failWrites = false;
    store.setValue(kSettings, kLanguage, QStringLiteral("spanish"));
    store.failWrites = true;
    EXPECT_TRUE(LanguageChoice::startupLanguage(store, chooser).saved);
}

} // namespace
