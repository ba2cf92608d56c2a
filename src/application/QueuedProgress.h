#pragma once

#include "library/ProgressSink.h"

#include <QObject>

// Progress told on the worker, shown on the window's thread: each value that
// changes the shown percentage is passed on as a queued call, so a load of
// 100,000 songs sends some hundred calls, not 100,000. The receiver (the
// window) must outlive the job: its worker is joined before it goes.
class QueuedProgress : public ProgressSink
{
public:
    QueuedProgress(QObject& receiver, ProgressSink& windowSink);

    void setMinimum(qint64 value) override;
    void setMaximum(qint64 value) override;
    void setValue(qint64 value) override;

private:
    void pass(void (ProgressSink::*step)(qint64), qint64 value);
    qint64 percent(qint64 value) const;

    QObject& m_receiver;
    ProgressSink& m_windowSink;
    qint64 m_minimum = 0;
    qint64 m_maximum = 0;
    qint64 m_shownPercent = -1;
};
