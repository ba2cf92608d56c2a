#pragma once

#include <QThread>

#include <atomic>
#include <functional>

// The one thread that reads the iPod: the database load, the files' tags,
// the presence check and the copy run here, one job after another in the
// order they were posted. A job hands its results back to the window's
// thread itself (a queued call), so the window never waits on a disk.
class IPodWorker
{
public:
    IPodWorker();
    // Waits for the job in hand: a read stuck in the kernel cannot be torn
    // down, so the process ends when it returns.
    ~IPodWorker();

    IPodWorker(const IPodWorker&) = delete;
    IPodWorker& operator=(const IPodWorker&) = delete;

    void post(std::function<void()> job);
    // A job is running or waiting to run.
    bool busy() const { return m_pending.load() > 0; }
    // The jobs running or waiting to run.
    int pending() const { return m_pending.load(); }

private:
    QThread m_thread;
    QObject* m_context; // lives on m_thread; the jobs run in its events
    std::atomic<int> m_pending{0};
};
