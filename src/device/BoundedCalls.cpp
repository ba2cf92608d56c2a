#include "device/BoundedCalls.h"

#include <QSet>

#include <condition_variable>
#include <mutex>
#include <thread>

// Shared with the threads of the calls, which may outlive the owner.
struct BoundedCalls::State
{
    std::mutex mutex;
    std::condition_variable returned;
    QSet<QString> hanging; // keys whose call has not returned yet
};

BoundedCalls::BoundedCalls(std::chrono::milliseconds limit)
    : m_limit(limit)
    , m_state(std::make_shared<State>())
{}

BoundedCalls::~BoundedCalls() = default;

bool BoundedCalls::runVoid(const QString& key, std::function<void()> call)
{
    auto state = m_state;
    {
        const std::lock_guard lock(state->mutex);
        if (state->hanging.contains(key))
            return false;
        state->hanging.insert(key);
    }
    // The answer is written before the key is let go, under the same lock,
    // so a key seen as returned has its answer in place.
    auto done = std::make_shared<bool>(false);
    std::thread([state, key, done, call = std::move(call)] {
        call();
        const std::lock_guard lock(state->mutex);
        *done = true;
        state->hanging.remove(key);
        state->returned.notify_all();
    }).detach();

    std::unique_lock lock(state->mutex);
    return state->returned.wait_for(lock, m_limit, [&] { return *done; });
}
