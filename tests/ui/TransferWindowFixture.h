#pragma once

#include "MainWindowFixture.h"

#include "core/ByteSizeText.h"

#include "GatedSourceFiles.h"
#include "RecordingMessageBoxes.h"
#include "ScriptedFolderChooser.h"
#include "ScriptedModalRunner.h"
#include "ui/CopyErrorDialog.h"
#include "ui/DialogLook.h"
#include "ui/OptionsPage.h"
#include "ui/TransferHost.h"
#include "ui/TransferWindow.h"
#include "ui/CopyErrorDialog.h"
#include "application/IPodWorker.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

// The main window with its transfer host over the three-song test iPod, the
// songs ticked; the iPod's files are read through a gate the test can hold,
// and the transfer window's clock is the test's.

// What the transfer window showed when its run ended.
struct Seen
{
    QString title;
    QString copying;
    QString currentFile;
    QString details;
    QString button;
    int barValue = -1;
    int barMaximum = -1;
    bool diskTimerActive = true;
    QString summary;
    QStringList failures;
    // Every failure's whole text shows within the list's width, wrapped.
    bool failuresFit = true;
};

class TransferWindowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        m_root = drive(QStringLiteral("ipod"));
        ASSERT_FALSE(TestIPod::write(m_root, TestIPod::threeSongs(), true).isEmpty());
        m_drives.roots = {m_root};
        m_out = m_dir.path() + QStringLiteral("/out");

        m_window = std::make_unique<MainWindow>(
            m_state, MainWindowServices{m_drives, m_settings, m_shell, m_freeSpace, m_links, &m_prompt});
        m_host = new TransferHost(*m_window, m_state,
                                  TransferHostServices{m_folders, m_messages, m_dialogs, m_freeSpace,
                                                       [this] { return m_dir.path(); }, &m_shell, &m_sources,
                                                       [this] { return m_now; }});
        m_host->fillHooks(m_hooks);
        m_window->setHooks(m_hooks);
        m_window->Load();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return page()->XPSearch()->isEnabled(); }));
        m_host->page()->setOutputFolderText(m_out);
        model()->setAllTicked(true);
        m_window->UpdateSelectionSummary();
        ASSERT_TRUE(QTest::qWaitFor([this] { return page()->copyButton()->isEnabled(); }));
    }

    void TearDown() override
    {
        // A read still held would keep the worker, and the window, from
        // ending.
        m_sources.release();
        m_window.reset();
    }

    QByteArray source(const QString& name) const
    {
        return read(m_root + QStringLiteral("/iPod_Control/Music/") + name);
    }

    // The song's file as a message names it: with the platform's separators.
    QString shownBlue() const
    {
        return QDir::toNativeSeparators(m_root + QStringLiteral("/iPod_Control/Music/F01/B.m4a"));
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void writeOut(const QString& relative, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(m_out + u'/' + relative).absolutePath());
        QFile file(m_out + u'/' + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Clicks Start Copy; answers prompts with `answers` in turn (calling
    // `onPrompt` first), waits for the run's end, keeps what the window
    // showed and leaves with the button (Cancel then Finish when needed).
    Seen startCopy(QStringList answers = {}, std::function<void(TransferWindow&)> onPrompt = {})
    {
        Seen seen;
        m_dialogs.handle = [&](QDialog& dialog) {
            auto* prompt = qobject_cast<CopyErrorDialog*>(&dialog);
            ASSERT_NE(prompt, nullptr);
            m_prompts.append(prompt->findChild<QLabel*>(QStringLiteral("lblPath"))->text());
            m_promptTitle = prompt->windowTitle();
            if (onPrompt)
                onPrompt(*qobject_cast<TransferWindow*>(prompt->parentWidget()));
            QTest::mouseClick(prompt->findChild<QPushButton*>(answers.takeFirst()), Qt::LeftButton);
            EXPECT_FALSE(prompt->isVisible());
        };
        TransferWindow* transfer = clickStartCopy();
        if (!transfer)
            return seen;
        QSignalSpy ended(transfer, &TransferWindow::runEnded);
        if (!QTest::qWaitFor([&] { return ended.count() == 1; })) {
            ADD_FAILURE() << "the run did not end";
            return seen;
        }
        seen.title = transfer->windowTitle();
        seen.copying = transfer->findChild<QLabel*>(QStringLiteral("lblCopying"))->text();
        seen.currentFile = transfer->findChild<QLabel*>(QStringLiteral("lblCurrentFile"))->text();
        seen.details = transfer->findChild<QLabel*>(QStringLiteral("lblDetails"))->text();
        auto* button = transfer->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        seen.button = button->text();
        auto* bar = transfer->findChild<QProgressBar*>(QStringLiteral("XPBar1"));
        seen.barValue = bar->value();
        seen.barMaximum = bar->maximum();
        seen.diskTimerActive = timer("tmrDiskSize")->isActive();
        seen.summary = transfer->findChild<QLabel*>(QStringLiteral("lblSummary"))->text();
        auto* failures = transfer->findChild<QListWidget*>(QStringLiteral("lstFailures"));
        if (failures->isVisible()) {
            const int width = failures->viewport()->width();
            for (int i = 0; i < failures->count(); ++i) {
                QListWidgetItem* item = failures->item(i);
                seen.failures.append(item->text());
                const QRect shown = failures->visualItemRect(item);
                const QRect needed = failures->fontMetrics().boundingRect(QRect(0, 0, shown.width(), 100'000),
                                                                          Qt::TextWordWrap, item->text());
                seen.failuresFit = seen.failuresFit && shown.left() >= 0 && shown.right() < width
                                   && needed.width() <= shown.width() && needed.height() <= shown.height();
            }
        }
        if (button->text() == QStringLiteral("Cancel"))
            QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(transfer->isVisible());
        return seen;
    }

    // Clicks Start Copy and gives the transfer window it opened.
    TransferWindow* clickStartCopy()
    {
        QTest::mouseClick(page()->copyButton(), Qt::LeftButton);
        // The copy's check runs on the worker; the window opens once it is done.
        EXPECT_TRUE(waitUntil([this] { return m_host->transferWindow() && m_host->transferWindow()->isVisible(); }))
            << "Start Copy opened no transfer window";
        return m_host->transferWindow();
    }

    QString m_root;
    QString m_out;
    ScriptedFolderChooser m_folders;
    RecordingMessageBoxes m_messages;
    ScriptedModalRunner m_dialogs;
    GatedSourceFiles m_sources;
    qint64 m_now = 0; // the transfer window's clock
    TransferHost* m_host = nullptr;
    QStringList m_prompts;
    QString m_promptTitle;
};
