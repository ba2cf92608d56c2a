#pragma once

#include "transfer/ConflictPolicy.h"
#include "transfer/DebugLog.h"
#include "transfer/ExistingFilePrompt.h"
#include "transfer/TransferMessages.h"
#include "transfer/TransferProgress.h"
#include "transfer/TransferRun.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class IPodWorker;
class SourceFiles;
class UiText;

// What the transfer window does for a run, called on the window's thread.
// A question is answered through `answer`, at once or later (a message box
// that stays open without blocking the window).
class TransferView
{
public:
    virtual ~TransferView() = default;
    virtual void showStage(const QString& text) = 0;
    virtual void showCurrentFile(const QString& text) = 0;
    virtual void showBytes(const TransferBytes& bytes) = 0;
    virtual void showRetryLimit(qint64 ms) = 0;
    virtual void askExisting(const ExistingFile& file, std::function<void(ExistingFileAnswer)> answer) = 0;
    virtual void showFailure(const QString& message, std::function<void()> seen) = 0;
    virtual UnattendedOptions unattendedOptions() = 0;
    virtual void runFinished(const TransferResult& result, const QString& outputFolder) = 0;
};

// A transfer run on the worker. What the run shows goes to the view as
// queued calls; what it asks waits on the worker for the view's answer.
// Once the view lets go (release), nothing more reaches it and every
// question is answered at once as nobody answered it, so the worker is never
// left waiting on a window that has gone. Cancel and Skip may come from any
// thread.
class TransferJob : public QObject, private TransferProgress, private ExistingFilePrompt, private TransferMessages
{
    Q_OBJECT

public:
    explicit TransferJob(TransferView& view);
    ~TransferJob() override;

    struct Run
    {
        TransferRequest request;
        QString programFolder; // where debug.txt switches the log on
        SourceFiles* sources = nullptr;
        std::function<qint64()> clock; // for the retry bound; null: the steady clock
    };
    // Posts the run to the worker. The job lives on the window's thread and
    // is deleted there once both the run and the view are done with it.
    static std::shared_ptr<TransferJob> start(IPodWorker& worker, TransferView& view, const UiText& uiText, Run run);

    void cancel() { m_cancel.store(true); }
    void skip() { m_skip.store(true); }
    // Answers the questions now open as nobody answered them; a run that
    // was cancelled then reaches its stop.
    void answerOpenQuestions();
    // The view is closing: it is never called again.
    void release();

private:
    template <class T> T ask(std::function<void(std::function<void(T)>)> onWindow, T unanswered);
    void toView(std::function<void(TransferView&)> step);

    void showStage(const QString& text) override;
    void showCurrentFile(const QString& text) override;
    void showBytes(const TransferBytes& bytes) override;
    void showRetryLimit(qint64 ms) override;
    ExistingFileAnswer askExisting(const ExistingFile& file) override;
    void showFailure(const QString& message) override;
    void showNotice(const QString& text) override;

    TransferView* m_view; // touched on the window's thread only
    std::atomic_bool m_cancel{false};
    std::atomic_bool m_skip{false};
    std::mutex m_mutex;
    std::condition_variable m_answered;
    bool m_released = false;   // under m_mutex
    int m_unansweredRound = 0; // under m_mutex: bumped by answerOpenQuestions
};
