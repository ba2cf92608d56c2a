#pragma once

#include "library/ProgressSink.h"

#include <QProgressBar>

#include <algorithm>
#include <limits>

// Lets the reader drive the main window's progress bar. A maximum at or
// below the minimum (an empty playlist) keeps the bar a plain bar instead of
// Qt's busy indicator.
class ProgressBarSink : public ProgressSink
{
public:
    explicit ProgressBarSink(QProgressBar& bar) : m_bar(bar) {}

    void setMinimum(qint64 value) override { m_bar.setMinimum(clamp(value)); }
    void setMaximum(qint64 value) override
    {
        m_bar.setMaximum(std::max(clamp(value), m_bar.minimum() + 1));
    }
    void setValue(qint64 value) override { m_bar.setValue(clamp(value)); }

private:
    static int clamp(qint64 value)
    {
        return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max() - 1));
    }

    QProgressBar& m_bar;
};
