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
    if (const auto failure = m_log.write(text))
        report(*failure);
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

void TransferContext::songFailed(const TransferFailure& failure, qsizetype index)
{
    ++result.failed;
    failed.insert(index);
    log(QStringLiteral("Failed = ") + failure.song + QStringLiteral(" : ") + failure.description);
    report(failure);
}

void TransferContext::yield()
{
    if (hooks.yield)
        hooks.yield();
}

void TransferContext::showBytes(qint64 inHand)
{
    if (!hooks.progress)
        return;
    TransferBytes shown = bytes;
    shown.copied += inHand;
    hooks.progress->showBytes(shown);
}
