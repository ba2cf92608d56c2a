#include "application/QueuedProgress.h"

QueuedProgress::QueuedProgress(QObject& receiver, ProgressSink& windowSink)
    : m_receiver(receiver)
    , m_windowSink(windowSink)
{}

void QueuedProgress::setMinimum(qint64 value)
{
    m_minimum = value;
    m_shownPercent = -1;
    pass(&ProgressSink::setMinimum, value);
}

void QueuedProgress::setMaximum(qint64 value)
{
    m_maximum = value;
    m_shownPercent = -1;
    pass(&ProgressSink::setMaximum, value);
}

void QueuedProgress::setValue(qint64 value)
{
    const qint64 shown = percent(value);
    if (shown == m_shownPercent && value != m_maximum)
        return;
    m_shownPercent = shown;
    pass(&ProgressSink::setValue, value);
}

void QueuedProgress::pass(void (ProgressSink::*step)(qint64), qint64 value)
{
    ProgressSink* sink = &m_windowSink;
    QMetaObject::invokeMethod(
        &m_receiver, [sink, step, value] { (sink->*step)(value); }, Qt::QueuedConnection);
}

qint64 QueuedProgress::percent(qint64 value) const
{
    const qint64 span = m_maximum - m_minimum;
    return span > 0 ? (value - m_minimum) * 100 / span : 0;
}
