#include "transfer/StallWatch.h"

#include "settings/TextId.h"
#include "settings/UiText.h"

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
    progressed();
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
    const qint64 seconds = (m_clock() - m_since) / 1000;
    return uiText[Text::WaitingForIPod].arg(seconds).arg(m_song);
}
