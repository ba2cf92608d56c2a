#pragma once

#include "settings/AppState.h"
#include "ui/SongListModel.h"
#include "ui/SongListPage.h"
#include "ui/StatusPanels.h"
#include "ui/MainWindow.h"
#include "application/IPodWorker.h"
#include "web/LinkTargets.h"

#include "FakeDriveList.h"
#include "FakeSettingsStore.h"
#include "FixedFreeSpaceService.h"
#include "QtPrinters.h"
#include "RecordingMessageBoxes.h"
#include "RecordingShellOpener.h"
#include "ScriptedFolderChooser.h"
#include "ScriptedNoIPodPrompt.h"
#include "TestIPod.h"
#include "WaitUntil.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

// The real main window over temporary folders as drives, with settings, the
// shell, free space and the missing-iPod question replaced by fakes.
class MainWindowFixture : public ::testing::Test
{
protected:
    ~MainWindowFixture() override
    {
        if (m_window)
            m_window->close();
    }

    QString drive(const QString& name)
    {
        const QString root = m_dir.path() + u'/' + name;
        QDir().mkpath(root);
        return root;
    }

    void start()
    {
        MainWindowServices services{m_drives, m_settings, m_shell,     m_freeSpace,
                                    m_links,  &m_prompt,  &m_messages, &m_folders};
        services.programFolder = m_programFolder;
        m_window = std::make_unique<MainWindow>(m_state, services);
        m_window->setHooks(m_hooks);
        m_window->Load();
        m_window->show();
    }

    // Starts and waits until the master playlist is listed.
    void startLoaded()
    {
        start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return page()->XPSearch()->isEnabled(); }));
    }

    // Waits until the worker has done every job posted to it and takes the
    // answers they sent back to the window, also the jobs those answers post
    // (a check that finds the iPod gone starts the search).
    void settle()
    {
        do {
            ASSERT_TRUE(waitUntil([this] { return !m_window->worker().busy(); })) << "the worker never became idle";
            QCoreApplication::processEvents();
        } while (m_window->worker().busy());
    }

    // One tick of the presence poll, carried through: the test gives the
    // tick instead of waiting for the timer.
    void poll()
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(timer("Timer1"), "timeout"));
        settle();
    }

    SongListPage* page() const { return m_window->songListPage(); }
    SongListModel* model() const { return page()->model(); }
    QTreeView* list() const { return page()->LV(); }
    QString panel(int number) const { return m_window->statusPanels()->panelText(number); }
    QTimer* timer(const char* name) const { return m_window->findChild<QTimer*>(QString::fromLatin1(name)); }

    QStringList listedTitles() const
    {
        QStringList titles;
        for (const SongRow& row : model()->rows())
            titles << row.Title;
        return titles;
    }

    QTemporaryDir m_dir;
    AppState m_state;
    FakeDriveList m_drives;
    FakeSettingsStore m_settings;
    RecordingShellOpener m_shell;
    FixedFreeSpaceService m_freeSpace{5LL * 1024 * 1024 * 1024};
    LinkTargets m_links;
    ScriptedNoIPodPrompt m_prompt;
    RecordingMessageBoxes m_messages;
    ScriptedFolderChooser m_folders;
    MainWindowHooks m_hooks;
    QString m_programFolder; // empty: no log
    std::unique_ptr<MainWindow> m_window;
};
