#include "application/TransferJob.h"

#include "settings/UiText.h"
#include "application/IPodWorker.h"

#include <optional>

TransferJob::TransferJob(TransferView& view) : m_view(&view) {}

TransferJob::~TransferJob() = default;

std::shared_ptr<TransferJob> TransferJob::start(IPodWorker& worker, TransferView& view, const UiText& uiText, Run run)
{
    // Deleted on its own thread: the last owner may be the worker.
    std::shared_ptr<TransferJob> job(new TransferJob(view), [](TransferJob* gone) { gone->deleteLater(); });
    worker.post([job, texts = uiText, run = std::move(run)]() mutable {
        TransferHooks hooks;
        hooks.progress = job.get();
        hooks.prompt = job.get();
        hooks.messages = job.get();
        hooks.unattendedOptions = [job] {
            return job->ask<UnattendedOptions>(
                [job](std::function<void(UnattendedOptions)> answer) { answer(job->m_view->unattendedOptions()); },
                UnattendedOptions());
        };
        hooks.cancelRequested = [job] { return job->m_cancel.load(); };
        hooks.skipRequested = [job] { return job->m_skip.exchange(false); };
        hooks.sources = run.sources;
        hooks.clock = run.clock;
        TransferRun transfer(std::move(run.request), texts, DebugLog(run.programFolder), std::move(hooks));
        const TransferResult result = transfer.run();
        const QString outputFolder = transfer.OutputFolder();
        job->toView([result, outputFolder](TransferView& view) { view.runFinished(result, outputFolder); });
    });
    return job;
}

void TransferJob::answerOpenQuestions()
{
    std::lock_guard lock(m_mutex);
    ++m_unansweredRound;
    m_answered.notify_all();
}

void TransferJob::release()
{
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_view = nullptr;
    }
    m_answered.notify_all();
}

void TransferJob::toView(std::function<void(TransferView&)> step)
{
    QMetaObject::invokeMethod(
        this,
        [this, step = std::move(step)] {
            if (m_view)
                step(*m_view);
        },
        Qt::QueuedConnection);
}

// Asked on the window's thread; the worker sleeps until the answer, the
// release of the view, or answerOpenQuestions.
template <class T> T TransferJob::ask(std::function<void(std::function<void(T)>)> onWindow, T unanswered)
{
    struct Reply
    {
        std::optional<T> value;
    };
    auto reply = std::make_shared<Reply>();
    std::unique_lock lock(m_mutex);
    if (m_released)
        return unanswered;
    const int round = m_unansweredRound;
    QMetaObject::invokeMethod(
        this,
        [this, reply, onWindow = std::move(onWindow)] {
            if (!m_view)
                return;
            onWindow([this, reply](T value) {
                std::lock_guard answerLock(m_mutex);
                if (!reply->value)
                    reply->value = value;
                m_answered.notify_all();
            });
        },
        Qt::QueuedConnection);
    m_answered.wait(lock, [&] { return reply->value || m_released || m_unansweredRound != round; });
    return reply->value.value_or(unanswered);
}

void TransferJob::showStage(const QString& text)
{
    toView([text](TransferView& view) { view.showStage(text); });
}

void TransferJob::showCurrentFile(const QString& text)
{
    toView([text](TransferView& view) { view.showCurrentFile(text); });
}

void TransferJob::showBytes(const TransferBytes& bytes)
{
    toView([bytes](TransferView& view) { view.showBytes(bytes); });
}

void TransferJob::showRetryLimit(qint64 ms)
{
    toView([ms](TransferView& view) { view.showRetryLimit(ms); });
}

ExistingFileAnswer TransferJob::askExisting(const ExistingFile& file)
{
    return ask<ExistingFileAnswer>(
        [this, file](std::function<void(ExistingFileAnswer)> answer) { m_view->askExisting(file, std::move(answer)); },
        ExistingFileAnswer::No);
}

void TransferJob::showFailure(const QString& message)
{
    ask<bool>(
        [this, message](std::function<void(bool)> answer) { m_view->showFailure(message, [answer] { answer(true); }); },
        false);
}

void TransferJob::showNotice(const QString& text)
{
    showFailure(text);
}
