#pragma once

#include <QtGlobal>

#include <atomic>
#include <thread>

// Makes memory about to be written present on a helper thread, ahead of the
// thread that writes it. The first touch of fresh memory is dear in a virtual
// machine (about 2 ms a megabyte on a 2-core one), and the walk that fills a
// large table would otherwise pay it on its own thread while the second
// processor idles. Has no effect on what the memory holds. The memory must
// stay allocated until the helper has stopped.
class BackgroundPrefault
{
public:
    BackgroundPrefault() = default;
    ~BackgroundPrefault() { stop(); }
    BackgroundPrefault(const BackgroundPrefault&) = delete;
    BackgroundPrefault& operator=(const BackgroundPrefault&) = delete;

    // Below this a helper thread costs more than it saves.
    static constexpr qint64 kMinimumBytes = 8 * 1024 * 1024;

    // Makes [data, data + bytes) present from its start on, a large page at a
    // time, after stopping an earlier run. Smaller ranges are left to the writer.
    void start(const void* data, qint64 bytes);
    // Stops before the next large page and waits for the helper.
    void stop();

private:
    std::thread m_thread;
    std::atomic_bool m_stop{false};
};
