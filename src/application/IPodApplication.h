#pragma once

#include "application/CopyRefusals.h"
#include "application/IPodWorker.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class SelfCopy;

// The layer under the window and zopra-cli: it owns the worker, the one
// thread that touches the iPod, and runs there what a program asks of the
// iPod. Each answer comes back on this object's thread (the window's), and
// is dropped when this object has gone by then.
class IPodApplication : public QObject
{
    Q_OBJECT

public:
    explicit IPodApplication(QObject* parent = nullptr);
    // Waits for the job in hand (see IPodWorker).
    ~IPodApplication() override;

    IPodWorker& worker() { return m_worker; }

    // Runs `job` on the worker and `then` with its result here.
    template <class T> void ask(std::function<T()> job, std::function<void(T)> then)
    {
        QPointer<IPodApplication> self(this);
        m_worker.post([self, job = std::move(job), then = std::move(then)] {
            T result = job();
            if (self)
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, result = std::move(result), then] {
                        if (self)
                            then(result);
                    },
                    Qt::QueuedConnection);
        });
    }

    // The file of the song at `sourcePath` on the iPod at `root`: empty for
    // a path that would leave the iPod.
    void resolveSongFile(const QString& root, const QString& sourcePath, std::function<void(const QString&)> then);
    // Whether a copy may begin: the refusal, or nothing.
    void checkCopy(const CopyChoices& choices, std::function<void(const std::optional<CopyRefusal>&)> then);
    // Writes the program file onto the iPod at `root`: empty text on success,
    // else why it failed.
    void copyProgram(const SelfCopy& copy, const QString& root, std::function<void(const QString&)> then);

private:
    IPodWorker m_worker;
};
