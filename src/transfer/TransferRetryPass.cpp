#include "transfer/TransferRetryPass.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/TransferContext.h"
#include "transfer/TransferSongCopy.h"

#include <exception>

TransferRetryPass::TransferRetryPass(TransferContext& context) : m_context(context) {}

void TransferRetryPass::run()
{
    const QList<TransferSong> songs = std::exchange(m_context.setAside, {});
    for (qsizetype i = 0; i < songs.size() && m_context.running(); ++i) {
        if (m_context.cancelRequested()) {
            m_context.result.end = TransferResult::End::Cancelled;
            return;
        }
        const TransferSong& song = songs[i];
        if (m_context.hooks.progress) {
            m_context.hooks.progress->showStage(m_context.uiText[Text::TryingAgain].arg(i + 1).arg(songs.size()));
            m_context.hooks.progress->showCurrentFile(song.label);
        }
        m_context.retryBudget.songStarted();
        const int copiedBefore = m_context.result.copied;
        try {
            TransferSongCopy(m_context).copy(song, TransferSongCopy::Pass::Again);
        } catch (const std::exception& error) {
            m_context.songFailed(
                {QString::fromLocal8Bit(error.what()), TransferRoutine::Activate, song.step->copyStatement, song.label},
                song.index);
        }
        (m_context.result.copied > copiedBefore ? m_context.bytes.copied : m_context.bytes.passed) += song.bytes;
        m_context.showBytes();
    }
}
