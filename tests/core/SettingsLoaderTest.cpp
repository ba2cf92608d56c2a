#include "settings/SettingsLoader.h"

#include "FakeSettingsStore.h"
#include "QtPrinters.h"
#include "settings/QSettingsStore.h"
#include "settings/SpecialFolderPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class StoreKind { Fake, Ini };

// Every case runs against the in-memory fake and the real INI store.
class SettingsLoaderTest : public ::testing::TestWithParam<StoreKind>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_defaultFolder = m_dir.filePath(QStringLiteral("Music"));
        QDir().mkpath(m_defaultFolder);
        if (GetParam() == StoreKind::Fake)
            m_store = std::make_unique<FakeSettingsStore>();
        else
            m_store = std::make_unique<QSettingsStore>(m_dir.filePath(QStringLiteral("Zopra.conf")));
    }

    SettingsLoader makeLoader() { return SettingsLoader(*m_store, ColumnWidthsFile(configPath()), m_defaultFolder); }
    void put(const QString& key, const QString& value) { m_store->setValue(QStringLiteral("Settings"), key, value); }
    QString stored(const QString& key) const
    {
        return m_store->value(QStringLiteral("settings"), key, QStringLiteral("<absent>"));
    }
    QString configPath() const { return m_dir.filePath(QStringLiteral("config.cfg")); }
    QByteArray configBytes() const
    {
        QFile file(configPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static SettingsToSave panel()
    {
        SettingsToSave s;
        s.columnWidths = {2610, 2610, 2610, 2610, 1000, 1000, 1000, 1000, 1500.6};
        s.outputFolderText = QStringLiteral("/somewhere/out");
        s.outputString = QStringLiteral("%n - %t");
        s.unattended = true;
        s.unattend = UnattendChoice::Skip;
        return s;
    }

    QTemporaryDir m_dir;
    QString m_defaultFolder;
    std::unique_ptr<SettingsStore> m_store;
};

TEST_P(SettingsLoaderTest, FirstRunGivesTheDefaults)
{
    const LoadedSettings loaded = makeLoader().LoadSettings();

    EXPECT_EQ(loaded.OutputFolder, m_defaultFolder);
    EXPECT_EQ(loaded.OutputString, QStringLiteral("%a\\%b\\%t"));
    EXPECT_EQ(loaded.UnattendSwitch, std::optional<bool>(false));
    EXPECT_EQ(loaded.Unattend, std::optional<UnattendChoice>(UnattendChoice::Overwrite));
    for (const auto& width : loaded.columnWidths)
        EXPECT_FALSE(width.has_value());
}

TEST_P(SettingsLoaderTest, StoredValuesAreLoaded)
{
    const QString folder = m_dir.filePath(QStringLiteral("Out"));
    QDir().mkpath(folder);
    put(QStringLiteral("Output Folder"), folder);
    put(QStringLiteral("OutputString"), QStringLiteral("%y\\%t"));
    put(QStringLiteral("UnattendSwitch"), QStringLiteral("1"));
    put(QStringLiteral("Unattend"), QStringLiteral("2"));

    const LoadedSettings loaded = makeLoader().LoadSettings();

    EXPECT_EQ(loaded.OutputFolder, folder);
    EXPECT_EQ(loaded.OutputString, QStringLiteral("%y\\%t"));
    EXPECT_EQ(loaded.UnattendSwitch, std::optional<bool>(true));
    EXPECT_EQ(loaded.Unattend, std::optional<UnattendChoice>(UnattendChoice::Skip));
}

TEST_P(SettingsLoaderTest, EmptyPatternLoadsTheDefaultButAnEmptyBoxIsSaved)
{
    put(QStringLiteral("OutputString"), QString());
    SettingsLoader loader = makeLoader();
    EXPECT_EQ(loader.LoadSettings().OutputString, QStringLiteral("%a\\%b\\%t"));

    SettingsToSave current = panel();
    current.outputString.clear();
    loader.SaveSettings(current);
    EXPECT_EQ(stored(QStringLiteral("OutputString")), QString());
}

TEST_P(SettingsLoaderTest, UnattendSwitchSetsTheTickOnlyForZeroOrOne)
{
    const struct
    {
        const char* stored;
        std::optional<bool> tick;
    } cases[] = {{"0", false},         {"1", true},         {" 01", true},        {"00", false},
                 {"-1", std::nullopt}, {"2", std::nullopt}, {"on", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        put(QStringLiteral("UnattendSwitch"), QString::fromLatin1(c.stored));
        EXPECT_EQ(makeLoader().LoadSettings().UnattendSwitch, c.tick);
    }
}

TEST_P(SettingsLoaderTest, UnattendSelectsOverwriteOrSkipAndOtherwiseNothing)
{
    const struct
    {
        const char* stored;
        std::optional<UnattendChoice> choice;
    } cases[] = {{"1", UnattendChoice::Overwrite},
                 {"2", UnattendChoice::Skip},
                 {" 02", UnattendChoice::Skip},
                 {"3", std::nullopt},
                 {"0", std::nullopt},
                 {"skip", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        put(QStringLiteral("Unattend"), QString::fromLatin1(c.stored));
        EXPECT_EQ(makeLoader().LoadSettings().Unattend, c.choice);
    }
}

TEST_P(SettingsLoaderTest, MissingOrEmptyStoredFolderFallsBackToTheDefault)
{
    for (const QString& folder :
         {m_dir.filePath(QStringLiteral("gone")), QString(), m_dir.filePath(QStringLiteral("config.cfg"))}) {
        SCOPED_TRACE(folder.toStdString());
        // config.cfg is a file, not a folder.
        QFile(configPath()).open(QIODevice::WriteOnly);
        put(QStringLiteral("Output Folder"), folder);
        EXPECT_EQ(makeLoader().LoadSettings().OutputFolder, m_defaultFolder);
    }
}

TEST_P(SettingsLoaderTest, ReplacementFolderIsWhatTheNextSaveStores)
{
    put(QStringLiteral("Output Folder"), m_dir.filePath(QStringLiteral("gone")));
    SettingsLoader loader = makeLoader();
    SettingsToSave current = panel();
    current.outputFolderText = loader.LoadSettings().OutputFolder;
    loader.SaveSettings(current);

    EXPECT_EQ(stored(QStringLiteral("Output Folder")), m_defaultFolder);
}

TEST_P(SettingsLoaderTest, NothingIsSavedWhenThisRunNeverLoaded)
{
    put(QStringLiteral("OutputString"), QStringLiteral("%t"));
    put(QStringLiteral("Unattend"), QStringLiteral("2"));
    QFile file(configPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,2,3,4,5,6,7,8,9\r\n");
    file.close();

    SettingsLoader loader = makeLoader();
    EXPECT_FALSE(loader.loadedThisRun());
    SettingsToSave initial = panel();
    initial.unattend = UnattendChoice::Overwrite;
    loader.SaveSettings(initial);

    EXPECT_EQ(stored(QStringLiteral("OutputString")), QStringLiteral("%t"));
    EXPECT_EQ(stored(QStringLiteral("Unattend")), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("UnattendSwitch")), QStringLiteral("<absent>"));
    EXPECT_EQ(stored(QStringLiteral("Output Folder")), QStringLiteral("<absent>"));
    EXPECT_EQ(configBytes(), QByteArray("1,2,3,4,5,6,7,8,9\r\n"));
}

TEST_P(SettingsLoaderTest, EmptyFolderBoxKeepsTheStoredFolder)
{
    put(QStringLiteral("Output Folder"), QStringLiteral("/stored/folder"));
    SettingsLoader loader = makeLoader();
    loader.LoadSettings();
    SettingsToSave unplugged = panel();
    unplugged.outputFolderText.clear();
    loader.SaveSettings(unplugged);

    EXPECT_EQ(stored(QStringLiteral("Output Folder")), QStringLiteral("/stored/folder"));
    // The rest of the page is still saved.
    EXPECT_EQ(stored(QStringLiteral("OutputString")), QStringLiteral("%n - %t"));
}

TEST_P(SettingsLoaderTest, SaveWritesEveryValueAndTheNextRunLoadsThem)
{
    const QString folder = m_dir.filePath(QStringLiteral("Chosen"));
    QDir().mkpath(folder);
    SettingsLoader first = makeLoader();
    first.LoadSettings();
    SettingsToSave current = panel();
    current.outputFolderText = folder;
    first.SaveSettings(current);

    EXPECT_EQ(stored(QStringLiteral("UnattendSwitch")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("Unattend")), QStringLiteral("2"));
    EXPECT_EQ(configBytes(), QByteArray("2610,2610,2610,2610,1000,1000,1000,1000,1501\r\n"));

    const LoadedSettings next = makeLoader().LoadSettings();
    EXPECT_EQ(next.OutputFolder, folder);
    EXPECT_EQ(next.OutputString, current.outputString);
    EXPECT_EQ(next.UnattendSwitch, std::optional<bool>(true));
    EXPECT_EQ(next.Unattend, std::optional<UnattendChoice>(UnattendChoice::Skip));
    for (int k = 0; k < kStoredColumnCount - 1; ++k)
        EXPECT_EQ(next.columnWidths[k], std::optional<double>(current.columnWidths[k])) << k;
    EXPECT_EQ(next.columnWidths[8], std::optional<double>(1501));
}

// A save tells whether every value reached its place; one that could not be
// written (config.cfg or the store) does not keep the others from theirs.
TEST_P(SettingsLoaderTest, ASaveSaysWhetherEverythingWasWritten)
{
    SettingsLoader whole = makeLoader();
    whole.LoadSettings();
    EXPECT_TRUE(whole.SaveSettings(panel()));

    SettingsLoader noConfig(*m_store, ColumnWidthsFile(m_dir.filePath(QStringLiteral("missing/config.cfg"))),
                            m_defaultFolder);
    noConfig.LoadSettings();
    SettingsToSave changed = panel();
    changed.outputString = QStringLiteral("%t");
    EXPECT_FALSE(noConfig.SaveSettings(changed));
    EXPECT_EQ(stored(QStringLiteral("OutputString")), QStringLiteral("%t"));
}

TEST_P(SettingsLoaderTest, AStoreThatCannotBeWrittenIsSaidAndConfigCfgIsStillWritten)
{
    std::unique_ptr<SettingsStore> failing;
    if (GetParam() == StoreKind::Fake) {
        auto fake = std::make_unique<FakeSettingsStore>();
        fake->failWrites = true;
        failing = std::move(fake);
    } else {
        // A folder for the file cannot be made where a plain file is.
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        failing = std::make_unique<QSettingsStore>(m_dir.filePath(QStringLiteral("blocker/Zopra.conf")));
    }
    SettingsLoader loader(*failing, ColumnWidthsFile(configPath()), m_defaultFolder);
    loader.LoadSettings();

    EXPECT_FALSE(loader.SaveSettings(panel()));
    EXPECT_EQ(configBytes(), QByteArray("2610,2610,2610,2610,1000,1000,1000,1000,1501\r\n"));
}

TEST_P(SettingsLoaderTest, EveryPlaylistOptionIsStoredAsZeroOrOneAndOnlyThoseAreLoaded)
{
    SettingsLoader loader = makeLoader();
    EXPECT_EQ(loader.LoadSettings().switches[CopySwitches::ExportAllPlaylists], std::optional<bool>(false));
    SettingsToSave current = panel();
    current.switches[CopySwitches::ExportAllPlaylists] = true;
    loader.SaveSettings(current);
    EXPECT_EQ(stored(QStringLiteral("exportallplaylists")), QStringLiteral("1"));
    EXPECT_EQ(makeLoader().LoadSettings().switches[CopySwitches::ExportAllPlaylists], std::optional<bool>(true));

    current.switches[CopySwitches::ExportAllPlaylists] = false;
    loader.SaveSettings(current);
    EXPECT_EQ(stored(QStringLiteral("exportallplaylists")), QStringLiteral("0"));

    put(QStringLiteral("exportallplaylists"), QStringLiteral("2"));
    EXPECT_EQ(makeLoader().LoadSettings().switches[CopySwitches::ExportAllPlaylists], std::nullopt);
}

TEST_P(SettingsLoaderTest, SongDetailsChoicesAreRememberedAndOnlyKnownValuesLoaded)
{
    SettingsLoader loader = makeLoader();
    const LoadedSettings first = loader.LoadSettings();
    EXPECT_EQ(first.tagsAsIPod, std::optional<bool>(false));
    EXPECT_EQ(first.switches[CopySwitches::LibraryCsv], std::optional<bool>(true));
    EXPECT_EQ(first.switches[CopySwitches::CoverJpg], std::optional<bool>(true));

    SettingsToSave current = panel();
    current.tagsAsIPod = true;
    current.switches[CopySwitches::LibraryCsv] = false;
    current.switches[CopySwitches::CoverJpg] = false;
    loader.SaveSettings(current);
    EXPECT_EQ(stored(QStringLiteral("songdetails")), QStringLiteral("ipod"));
    EXPECT_EQ(stored(QStringLiteral("librarycsv")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("coverjpg")), QStringLiteral("0"));
    const LoadedSettings next = makeLoader().LoadSettings();
    EXPECT_EQ(next.tagsAsIPod, std::optional<bool>(true));
    EXPECT_EQ(next.switches[CopySwitches::LibraryCsv], std::optional<bool>(false));
    EXPECT_EQ(next.switches[CopySwitches::CoverJpg], std::optional<bool>(false));

    put(QStringLiteral("songdetails"), QStringLiteral("tags"));
    put(QStringLiteral("librarycsv"), QStringLiteral("2"));
    put(QStringLiteral("coverjpg"), QStringLiteral("yes"));
    const LoadedSettings odd = makeLoader().LoadSettings();
    EXPECT_EQ(odd.tagsAsIPod, std::nullopt);
    EXPECT_EQ(odd.switches[CopySwitches::LibraryCsv], std::nullopt);
    EXPECT_EQ(odd.switches[CopySwitches::CoverJpg], std::nullopt);
}

TEST_P(SettingsLoaderTest, KeepingDamagedSongsIsOnUntilStoredOffAndOnlyZeroOrOneIsLoaded)
{
    SettingsLoader loader = makeLoader();
    EXPECT_EQ(loader.LoadSettings().switches[CopySwitches::KeepDamaged], std::optional<bool>(true));
    SettingsToSave current = panel();
    current.switches[CopySwitches::KeepDamaged] = false;
    loader.SaveSettings(current);
    EXPECT_EQ(stored(QStringLiteral("keepdamaged")), QStringLiteral("0"));
    EXPECT_EQ(makeLoader().LoadSettings().switches[CopySwitches::KeepDamaged], std::optional<bool>(false));

    put(QStringLiteral("keepdamaged"), QStringLiteral("yes"));
    EXPECT_EQ(makeLoader().LoadSettings().switches[CopySwitches::KeepDamaged], std::nullopt);
}

// Every switch of the table, the playlist file's included: its default until
// stored, stored as 0 or 1 under its key, and only those two loaded.
TEST_P(SettingsLoaderTest, EverySwitchIsStoredUnderItsKeyAndLoadedBack)
{
    for (const CopySwitches::Switch& row : CopySwitches::kSwitches) {
        SCOPED_TRACE(row.key);
        const QString key = QString::fromLatin1(row.key);
        SettingsLoader loader = makeLoader();
        EXPECT_EQ(loader.LoadSettings().switches[row.id], std::optional<bool>(row.on));

        SettingsToSave current = panel();
        current.switches[row.id] = !row.on;
        loader.SaveSettings(current);
        EXPECT_EQ(stored(key), row.on ? QStringLiteral("0") : QStringLiteral("1"));
        const LoadedSettings next = makeLoader().LoadSettings();
        for (int id = 0; id < CopySwitches::kCount; ++id)
            EXPECT_EQ(next.switches[id], std::optional<bool>(id == row.id ? !row.on : CopySwitches::kSwitches[id].on));

        put(key, QStringLiteral("yes"));
        EXPECT_EQ(makeLoader().LoadSettings().switches[row.id], std::nullopt);
        put(key, row.on ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

TEST_P(SettingsLoaderTest, UnattendSwitchOffAndNoOptionSelected)
{
    put(QStringLiteral("Unattend"), QStringLiteral("2"));
    SettingsLoader loader = makeLoader();
    loader.LoadSettings();
    SettingsToSave current = panel();
    current.unattended = false;
    current.unattend.reset();
    loader.SaveSettings(current);

    EXPECT_EQ(stored(QStringLiteral("UnattendSwitch")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("Unattend")), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsLoaderTest, ::testing::Values(StoreKind::Fake, StoreKind::Ini),
                         [](const auto& info) { return info.param == StoreKind::Fake ? "Fake" : "Ini"; });

TEST(DefaultOutputFolder, IsTheUsersMusicFolder)
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    ASSERT_FALSE(music.isEmpty());
    EXPECT_EQ(QDir::fromNativeSeparators(defaultOutputFolder()), music);
}

} // namespace
