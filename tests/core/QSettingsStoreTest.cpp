#include "settings/QSettingsStore.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class QSettingsStoreTest : public ::testing::Test
{
protected:
    QString iniPath() const { return m_folder.filePath(QStringLiteral("Zopra.conf")); }
    QString fileText() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_folder;
};

TEST_F(QSettingsStoreTest, NamesAreFoldedToLowerCaseInTheFile)
{
    QSettingsStore(iniPath()).setValue(QStringLiteral("settings"), QStringLiteral("Language"),
                                       QStringLiteral("german"));

    const QString text = fileText();
    EXPECT_TRUE(text.contains(QStringLiteral("[settings]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("language=german"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Language"))) << text.toStdString();
}

TEST_F(QSettingsStoreTest, SectionAndKeySpellingsAddressTheSameValue)
{
    QSettingsStore writer(iniPath());
    writer.setValue(QStringLiteral("settings"), QStringLiteral("Language"), QStringLiteral("spanish"));
    writer.setValue(QStringLiteral("Settings"), QStringLiteral("Output Folder"), QStringLiteral("/music/out"));

    const QSettingsStore reader(iniPath());
    EXPECT_EQ(reader.value(QStringLiteral("Settings"), QStringLiteral("Language"), QString()),
              QStringLiteral("spanish"));
    EXPECT_EQ(reader.value(QStringLiteral("SETTINGS"), QStringLiteral("language"), QString()),
              QStringLiteral("spanish"));
    EXPECT_EQ(reader.value(QStringLiteral("settings"), QStringLiteral("output folder"), QString()),
              QStringLiteral("/music/out"));
}

TEST_F(QSettingsStoreTest, LaterWriteReplacesEarlierWhateverItsSpelling)
{
    QSettingsStore store(iniPath());
    store.setValue(QStringLiteral("Settings"), QStringLiteral("ChkUpdates"), QStringLiteral("1"));
    store.setValue(QStringLiteral("settings"), QStringLiteral("chkupdates"), QStringLiteral("2"));

    EXPECT_EQ(QSettingsStore(iniPath()).value(QStringLiteral("Settings"), QStringLiteral("ChkUpdates"), QString()),
              QStringLiteral("2"));
    EXPECT_EQ(fileText().count(QStringLiteral("chkupdates=")), 1);
}

TEST_F(QSettingsStoreTest, AbsentValueGivesTheCallersDefault)
{
    QSettingsStore store(iniPath());
    store.setValue(QStringLiteral("settings"), QStringLiteral("Language"), QStringLiteral("english"));

    EXPECT_EQ(store.value(QStringLiteral("Settings"), QStringLiteral("ChkUpdates"), QStringLiteral("0")),
              QStringLiteral("0"));
    EXPECT_EQ(store.value(QStringLiteral("Other"), QStringLiteral("Language"), QStringLiteral("x")),
              QStringLiteral("x"));
}

TEST_F(QSettingsStoreTest, TextIsKeptExactlyIncludingBlanksAndEmptyText)
{
    QSettingsStore(iniPath()).setValue(QStringLiteral("Settings"), QStringLiteral("UnattendSwitch"),
                                       QStringLiteral(" 01"));
    QSettingsStore(iniPath()).setValue(QStringLiteral("Settings"), QStringLiteral("OutputString"), QString());

    const QSettingsStore reader(iniPath());
    EXPECT_EQ(reader.value(QStringLiteral("Settings"), QStringLiteral("UnattendSwitch"), QString()),
              QStringLiteral(" 01"));
    // Stored empty text is a value, not an absent one.
    EXPECT_EQ(reader.value(QStringLiteral("Settings"), QStringLiteral("OutputString"), QStringLiteral("%a")),
              QString());
}

TEST_F(QSettingsStoreTest, SavingLeavesOnlyTheSettingsFileBehind)
{
    QSettingsStore store(iniPath());
    for (int i = 0; i < 5; ++i)
        store.setValue(QStringLiteral("Settings"), QStringLiteral("Unattend"), QString::number(i));

    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Zopra.conf")});
    EXPECT_EQ(QSettingsStore(iniPath()).value(QStringLiteral("Settings"), QStringLiteral("Unattend"), QString()),
              QStringLiteral("4"));
}

TEST_F(QSettingsStoreTest, FileEditedByHandIsReadWhateverItsSpelling)
{
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nLanguage=german\nOutput%20Folder=/music/a, b\n");
    file.close();

    QSettingsStore store(iniPath());
    EXPECT_EQ(store.value(QStringLiteral("settings"), QStringLiteral("language"), QString()), QStringLiteral("german"));
    EXPECT_EQ(store.value(QStringLiteral("Settings"), QStringLiteral("Output Folder"), QString()),
              QStringLiteral("/music/a,b"));

    // A later write leaves one value, in lower case.
    store.setValue(QStringLiteral("settings"), QStringLiteral("Language"), QStringLiteral("english"));
    EXPECT_EQ(QSettingsStore(iniPath()).value(QStringLiteral("SETTINGS"), QStringLiteral("LANGUAGE"), QString()),
              QStringLiteral("english"));
    EXPECT_FALSE(fileText().contains(QStringLiteral("Language")));
}

TEST_F(QSettingsStoreTest, CommasInAValueSurviveARoundTrip)
{
    QSettingsStore(iniPath()).setValue(QStringLiteral("Settings"), QStringLiteral("Output Folder"),
                                       QStringLiteral("/music/a, b,c"));
    EXPECT_EQ(QSettingsStore(iniPath()).value(QStringLiteral("Settings"), QStringLiteral("Output Folder"), QString()),
              QStringLiteral("/music/a, b,c"));
}

TEST(QSettingsStoreLocation, UserStoreIsZopraConfInTheConfigurationFolder)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "the user store is the registry on Windows";
#endif
    const QString file = QDir::fromNativeSeparators(QSettingsStore().fileName());
    EXPECT_TRUE(file.endsWith(QStringLiteral("/Zopra/Zopra.conf"))) << file.toStdString();
}

// A write says whether it reached the file: not where no folder for the
// file can be made.
TEST_F(QSettingsStoreTest, AWriteSaysWhetherItReachedTheFile)
{
    EXPECT_TRUE(QSettingsStore(iniPath()).setValue(QStringLiteral("settings"), QStringLiteral("Language"),
                                                   QStringLiteral("german")));

    QFile blocker(m_folder.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    QSettingsStore blocked(m_folder.filePath(QStringLiteral("blocker/Zopra.conf")));
    EXPECT_FALSE(blocked.setValue(QStringLiteral("settings"), QStringLiteral("Language"), QStringLiteral("german")));
}

// Each write says its own outcome: one that reaches the file after a failed
// one says so, and the file then holds both values.
TEST_F(QSettingsStoreTest, AWriteAfterAFailedOneSaysItsOwnOutcome)
{
    const QString folder = m_folder.filePath(QStringLiteral("config"));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettingsStore store(folder + QStringLiteral("/Zopra.conf"));
    ASSERT_FALSE(store.setValue(QStringLiteral("settings"), QStringLiteral("Language"), QStringLiteral("german")));

    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_TRUE(store.setValue(QStringLiteral("settings"), QStringLiteral("ChkUpdates"), QStringLiteral("2")));

    QSettingsStore reader(folder + QStringLiteral("/Zopra.conf"));
    EXPECT_EQ(reader.value(QStringLiteral("settings"), QStringLiteral("ChkUpdates"), QString()), QStringLiteral("2"));
    EXPECT_EQ(reader.value(QStringLiteral("settings"), QStringLiteral("Language"), QString()),
              QStringLiteral("german"));
}

} // namespace
