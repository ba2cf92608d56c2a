#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

// How much retry work the second pass may spend on a failing disk: a dying
// disk can take a second for every failed read, and a song with no readable
// byte would cost thousands of them. A song's retries end after a stretch of
// unreadable pieces in a row or after a few minutes of retry reads; the
// whole run's after half an hour of them, from when on each song gives up at
// its first retry read. Only the reads of the retries count, so a long song
// that reads well is not cut for its length. The clock is given, so that a
// test moves it instead of waiting.
class RetryBudget
{
public:
    using Clock = std::function<qint64()>; // milliseconds, never going back
    // Told the longest the song in hand's retries may still take, whenever
    // that changes.
    using LeftFn = std::function<void(qint64 ms)>;
    enum class Reason { PiecesInARow, SongTime, RunTime };

    static constexpr int kPiecesInARow = 16;
    static constexpr qint64 kSongMs = 3 * 60 * 1000;
    static constexpr qint64 kRunMs = 30 * 60 * 1000;

    explicit RetryBudget(Clock clock, LeftFn left = {});

    // A song's retries begin.
    void songStarted();
    qint64 now() const { return m_clock(); }
    // A retry read that began at `begun` has returned.
    void readReturned(qint64 begun);
    void pieceRead() { m_unreadableInARow = 0; }
    void pieceUnreadable() { ++m_unreadableInARow; }

    // Why the song's retries must end now; nothing while they may go on.
    std::optional<Reason> spent() const;
    qint64 songMsLeft() const;

private:
    Clock m_clock;
    LeftFn m_left;
    qint64 m_songSpent = 0;
    qint64 m_runSpent = 0;
    int m_unreadableInARow = 0;
};
