#include "library/BackgroundPrefault.h"

#include "library/LargePages.h"

#include <algorithm>

namespace {

constexpr qint64 kStep = 2 * 1024 * 1024; // one large page

} // namespace

void BackgroundPrefault::start(const void* data, qint64 bytes)
{
    stop();
    if (bytes < kMinimumBytes)
        return;
    m_stop.store(false);
    m_thread = std::thread([this, begin = static_cast<const char*>(data), bytes] {
        for (qint64 done = 0; done < bytes && !m_stop.load(std::memory_order_relaxed); done += kStep)
            LargePages::prefault(begin + done, std::min(kStep, bytes - done));
    });
}

void BackgroundPrefault::stop()
{
    m_stop.store(true);
    if (m_thread.joinable())
        m_thread.join();
}
