#include "transfer/StallWatch.h"

#include "settings/TextId.h"
#include "settings/UiText.h"

#include <algorithm>
#include <chrono>

StallWatch::StallWatch(Clock clock) : m_clock(std::move(clock)) {}

StallWatch::Clock StallWatch::steadyClock()
{
    return [] {
        using namespace std::chrono;
        return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
}

void StallWatch::songStarted(const QString& song)
{
    m_song = song;
    m_retryEnd.reset();
    progressed();
}

void StallWatch::retryLimit(qint64 ms)
{
    m_retryEnd = m_clock() + ms;
}

void StallWatch::progressed()
{
    m_since = m_clock();
    m_watching = true;
}

void StallWatch::pause()
{
    m_watching = false;
}

bool StallWatch::waiting() const
{
    return m_watching && m_clock() - m_since > kQuietMs;
}

std::optional<QString> StallWatch::line(const UiText& uiText) const
{
    if (!waiting())
        return std::nullopt;
    const qint64 now = m_clock();
    const QString line = uiText[Text::WaitingForIPod].arg((now - m_since) / 1000).arg(m_song);
    if (!m_retryEnd)
        return line;
    // One arg() call: a song named "%2" stays as it is.
    const qint64 secondsLeft = std::max<qint64>(0, *m_retryEnd - now + 999) / 1000;
    return uiText[Text::WaitingGivesUpIn].arg(line, QString::number(secondsLeft));
}
