#include "transfer/TransferContext.h"

#include "transfer/TransferMessages.h"

TransferContext::TransferContext(TransferRequest request_, const UiText& uiText_, DebugLog log, TransferHooks hooks_)
    : request(std::move(request_))
    , uiText(uiText_)
    , hooks(std::move(hooks_))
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

void TransferContext::report(const TransferFailure& failure)
{
    if (unattended())
        result.collectedFailures.append(failure.message());
    else if (hooks.messages)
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
