#pragma once

#include "RecordingTransferMessages.h"
#include "RecordingTransferProgress.h"
#include "ScriptedExistingFilePrompt.h"
#include "TransferSandbox.h"
#include "settings/UiText.h"
#include "transfer/DebugLog.h"
#include "transfer/TransferRun.h"

#include <gtest/gtest.h>

// A copy run over a sandbox: the request names the sandbox's iPod and output
// folder with the default pattern, the texts are English, and the hooks
// record what the run shows and answer its questions from a script. A test
// adds songs, changes the request or the hooks, and runs it.
class TransferRunFixture : public ::testing::Test
{
protected:
    TransferRunFixture()
    {
        m_uiText.SetLanguage(QStringLiteral("english"));
        m_request.outputFolderText = m_box.outputFolder();
        m_request.pattern = QStringLiteral("%a\\%b\\%t");
        m_request.IPodDrive = m_box.ipodRoot();
        m_hooks.progress = &m_progress;
        m_hooks.prompt = &m_prompt;
        m_hooks.messages = &m_messages;
    }

    // The row becomes the next song of the table as well.
    SongRow& append(SongRow row)
    {
        row.songIndex = m_request.songTable.size();
        m_request.songTable.append(TransferSandbox::recordOf(row));
        m_request.rows.append(row);
        return m_request.rows.back();
    }

    // Runs the copy on the caller's thread.
    TransferResult run()
    {
        TransferRun transfer(m_request, m_uiText, DebugLog(m_box.programFolder()), m_hooks);
        return transfer.run();
    }

    TransferSandbox m_box;
    UiText m_uiText;
    TransferRequest m_request;
    TransferHooks m_hooks;
    RecordingTransferProgress m_progress;
    ScriptedExistingFilePrompt m_prompt;
    RecordingTransferMessages m_messages;
};
