#pragma once

#include <QString>

#include <functional>
#include <optional>

class UiText;

// Tells when the copy has made no progress for more than two seconds, and
// the line that says so: "Waiting for the iPod: 12 s on <song>", in the
// second pass with how long the song's retries may still take. The host
// notes every sign of progress; its timer asks for the line. The clock is
// given, so that a test moves it instead of waiting.
class StallWatch
{
public:
    using Clock = std::function<qint64()>; // milliseconds, never going back
    static constexpr qint64 kQuietMs = 2000;

    explicit StallWatch(Clock clock);

    // A clock over the system's steady time.
    static Clock steadyClock();

    // A new song is in hand, or bytes of it moved.
    void songStarted(const QString& song);
    void progressed();
    // The song in hand's retries end within `ms` from now (RetryBudget).
    void retryLimit(qint64 ms);
    // Nothing waits on the iPod (a question is up, the run has ended) until
    // the next sign of progress.
    void pause();

    // The waiting line, while the quiet has lasted more than kQuietMs.
    std::optional<QString> line(const UiText& uiText) const;
    bool waiting() const;

private:
    Clock m_clock;
    QString m_song;
    qint64 m_since = 0;
    bool m_watching = false;
    std::optional<qint64> m_retryEnd; // on the clock
};
