#include "transfer/RetryBudget.h"

#include <algorithm>

RetryBudget::RetryBudget(Clock clock, LeftFn left) : m_clock(std::move(clock)), m_left(std::move(left)) {}

void RetryBudget::songStarted()
{
    m_songSpent = 0;
    m_unreadableInARow = 0;
    if (m_left)
        m_left(songMsLeft());
}

void RetryBudget::readReturned(qint64 begun)
{
    const qint64 took = std::max<qint64>(0, m_clock() - begun);
    m_songSpent += took;
    m_runSpent += took;
    if (m_left)
        m_left(songMsLeft());
}

std::optional<RetryBudget::Reason> RetryBudget::spent() const
{
    if (m_runSpent >= kRunMs)
        return Reason::RunTime;
    if (m_songSpent >= kSongMs)
        return Reason::SongTime;
    if (m_unreadableInARow >= kPiecesInARow)
        return Reason::PiecesInARow;
    return std::nullopt;
}

qint64 RetryBudget::songMsLeft() const
{
    return std::max<qint64>(0, std::min(kSongMs - m_songSpent, kRunMs - m_runSpent));
}
