#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Runs calls that may never return — a look at a volume whose server went
// away, a stalled disk, a FUSE file system that does not answer — on a thread
// of their own, and waits for each answer at most a set time. A call that
// has not returned cannot be torn down: its thread is left to end when the
// kernel lets it, and while it hangs, a new call for the same key is not
// started (it would only hang beside it) and counts as not answering.
class BoundedCalls
{
public:
    explicit BoundedCalls(std::chrono::milliseconds limit);
    ~BoundedCalls();

    BoundedCalls(const BoundedCalls&) = delete;
    BoundedCalls& operator=(const BoundedCalls&) = delete;

    // The answer of `call`, or nothing when it did not come within the limit
    // or an earlier call for `key` still hangs.
    template <class T> std::optional<T> run(const QString& key, std::function<T()> call)
    {
        auto answer = std::make_shared<std::optional<T>>();
        const bool answered = runVoid(key, [answer, call = std::move(call)] { *answer = call(); });
        return answered ? std::move(*answer) : std::nullopt;
    }

private:
    struct State;
    // True when `call` returned within the limit.
    bool runVoid(const QString& key, std::function<void()> call);

    std::chrono::milliseconds m_limit;
    std::shared_ptr<State> m_state;
};
