#include "transfer/TransferContext.h"

#include "transfer/StallWatch.h"
#include "transfer/TransferMessages.h"

TransferContext::TransferContext(TransferRequest request_, const UiText& uiText_, DebugLog log, TransferHooks hooks_)
    : request(std::move(request_))
    , uiText(uiText_)
    , hooks(std::move(hooks_))
    , retryBudget(hooks.clock ? hooks.clock : StallWatch::steadyClock(),
                  [this](qint64 ms) {
                      if (hooks.progress)
                          hooks.progress->showRetryLimit(ms);
                  })
    , m_log(std::move(log))
{}

void TransferContext::log(const QString& text)
{
    if (const auto failure = m_log.write(text)) {
        report(*failure);
        result.filesNotWritten += m_logFailed ? 0 : 1;
        m_logFailed = true;
    }
}

// Every failure is listed for the run's end; an attended run shows each as
// it happens too.
void TransferContext::report(const TransferFailure& failure)
{
    result.collectedFailures.append(failure.message());
    if (!unattended() && hooks.messages)
        hooks.messages->showFailure(failure.message());
}

void TransferContext::reportAll(const QList<TransferFailure>& failures)
{
    for (const TransferFailure& failure : failures)
        report(failure);
}

void TransferContext::reportNotWritten(const QList<TransferFailure>& failures)
{
    result.filesNotWritten += int(failures.size());
    reportAll(failures);
}

bool TransferContext::overwrites() const
{
    if (policy == ConflictPolicy::Overwrite)
        return true;
    if (!hooks.unattendedOptions)
        return false;
    const UnattendedOptions options = hooks.unattendedOptions();
    return options.unattended && options.choice == ConflictPolicy::Overwrite;
}

void TransferContext::songFailed(const TransferFailure& failure, qsizetype index)
{
    ++result.failed;
    failed.insert(index);
    log(QStringLiteral("Failed = ") + failure.song + QStringLiteral(" : ") + failure.description);
    report(failure);
}

void TransferContext::songKeptDamaged(const TransferFailure& failure, qsizetype index)
{
    ++result.damaged;
    failed.insert(index);
    log(QStringLiteral("Kept damaged = ") + failure.song + QStringLiteral(" : ") + failure.description);
    report(failure);
}

void TransferContext::songPlaced(const TransferSong& song, const QString& destination)
{
    placed.insert(song.index);
    reportAll(details->placed(destination, request.songTable.value(song.index), [this] { return overwrites(); }));
}

void TransferContext::showBytes(qint64 inHand)
{
    if (!hooks.progress)
        return;
    TransferBytes shown = bytes;
    shown.copied += inHand;
    hooks.progress->showBytes(shown);
}
