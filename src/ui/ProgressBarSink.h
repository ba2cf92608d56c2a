#pragma once

#include "library/ProgressSink.h"

#include <QProgressBar>

#include <algorithm>
#include <limits>

// Lets long work drive the main window's progress bar. A maximum at or below
// the minimum (an empty playlist) keeps the bar a plain bar instead of Qt's
// busy indicator. Values that would not change the shown percentage are not
// passed on: redrawing the bar for each of 100,000 songs costs more than the
// work it reports.
class ProgressBarSink : public ProgressSink
{
public:
    explicit ProgressBarSink(QProgressBar& bar) : m_bar(bar) {}

    void setMinimum(qint64 value) override { m_bar.setMinimum(clamp(value)); }
    void setMaximum(qint64 value) override { m_bar.setMaximum(std::max(clamp(value), m_bar.minimum() + 1)); }
    void setValue(qint64 value) override
    {
        const int shown = clamp(value);
        if (shown == m_bar.maximum() || percent(shown) != percent(m_bar.value()))
            m_bar.setValue(shown);
    }

private:
    static int clamp(qint64 value)
    {
        return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max() - 1));
    }
    qint64 percent(int value) const
    {
        const qint64 span = qint64(m_bar.maximum()) - m_bar.minimum();
        return span > 0 ? (qint64(value) - m_bar.minimum()) * 100 / span : 0;
    }

    QProgressBar& m_bar;
};
