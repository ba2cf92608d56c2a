#pragma once

#include "FakeDriveList.h"
#include "FakeSettingsStore.h"
#include "FixedFreeSpaceService.h"
#include "FixedVersionSource.h"
#include "RecordingMessageBoxes.h"
#include "RecordingShellOpener.h"
#include "ScriptedFolderChooser.h"
#include "ScriptedLanguagePrompt.h"
#include "ScriptedModalRunner.h"
#include "ScriptedNoIPodPrompt.h"
#include "ScriptedUpdatePrompt.h"
#include "TestIPod.h"
#include "settings/AppState.h"
#include "settings/ColumnWidthsFile.h"
#include "settings/SettingsLoader.h"
#include "ui/OptionsPage.h"
#include "ui/SettingsHost.h"
#include "ui/SongListPage.h"
#include "ui/TransferHost.h"
#include "ui/WebCommands.h"
#include "ui/MainWindow.h"
#include "web/LinkTargets.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The main window put together as the program does it: the options page and
// transfer, the stored settings and language, and the web commands, over
// fakes that outlive one window so that a second window is the next start.
class AssembledWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path() + QStringLiteral("/ipod");
        ASSERT_FALSE(TestIPod::write(m_root, TestIPod::threeSongs(), true).isEmpty());
        m_drives.roots = {m_root};
        m_programFolder = m_dir.path() + QStringLiteral("/program");
        QDir().mkpath(m_programFolder);
        m_settings.setValue(QStringLiteral("settings"), QStringLiteral("ChkUpdates"), QStringLiteral("2"));
    }

    void TearDown() override { stop(); }

    // One start of the program, up to the songs listed.
    void start()
    {
        m_state = std::make_unique<AppState>();
        m_loader = std::make_unique<SettingsLoader>(m_settings, ColumnWidthsFile::inFolder(m_programFolder),
                                                    m_dir.path() + QStringLiteral("/Music"));
        m_window = std::make_unique<MainWindow>(
            *m_state, MainWindowServices{m_drives, m_settings, m_shell, m_freeSpace, m_links, &m_noIPod});
        m_transfer = new TransferHost(
            *m_window, *m_state, {m_folders, m_messages, m_dialogs, m_freeSpace, [this] { return m_programFolder; }});
        m_settingsHost = std::make_unique<SettingsHost>(*m_window, *m_state, m_settings, *m_loader, *m_transfer->page(),
                                                        m_languages);
        m_web = std::make_unique<WebCommands>(
            *m_window, *m_state,
            WebServices{m_settings, m_shell, m_links, m_versions, m_messages, m_dialogs, m_programFolder, &m_updates});
        MainWindowHooks hooks;
        m_transfer->fillHooks(hooks);
        m_settingsHost->fillHooks(hooks);
        m_web->fillHooks(hooks);
        m_web->connectMenus();
        m_window->setHooks(hooks);
        m_window->Load();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->songListPage()->XPSearch()->isEnabled(); }));
    }

    void stop()
    {
        if (m_window)
            m_window->close();
        m_web.reset();
        m_settingsHost.reset();
        m_window.reset();
    }

    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    OptionsPage* options() const { return m_transfer->page(); }
    void trigger(const char* action) { child<QAction>(action)->trigger(); }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_programFolder;
    FakeDriveList m_drives;
    FakeSettingsStore m_settings;
    RecordingShellOpener m_shell;
    FixedFreeSpaceService m_freeSpace{5LL * 1024 * 1024 * 1024};
    LinkTargets m_links;
    ScriptedNoIPodPrompt m_noIPod;
    ScriptedFolderChooser m_folders;
    RecordingMessageBoxes m_messages;
    ScriptedModalRunner m_dialogs;
    ScriptedLanguagePrompt m_languages{QStringLiteral("english")};
    ScriptedUpdatePrompt m_updates;
    FixedVersionSource m_versions;

    std::unique_ptr<AppState> m_state;
    std::unique_ptr<SettingsLoader> m_loader;
    std::unique_ptr<MainWindow> m_window;
    TransferHost* m_transfer = nullptr;
    std::unique_ptr<SettingsHost> m_settingsHost;
    std::unique_ptr<WebCommands> m_web;
};
