#pragma once

#include "library/ProgressSink.h"

#include <QList>

// Keeps every progress call so tests can check what a bar would show.
class RecordingProgress : public ProgressSink
{
public:
    void setMinimum(qint64 value) override { minimum = value; }
    void setMaximum(qint64 value) override { maximum = value; }
    void setValue(qint64 value) override { values.append(value); }

    qint64 minimum = -1;
    qint64 maximum = -1;
    QList<qint64> values;
};
