#pragma once

#include <QtGlobal>

// Where long work reports its progress; the main window's progress bar is one.
class ProgressSink
{
public:
    virtual ~ProgressSink() = default;
    virtual void setMinimum(qint64 value) = 0;
    virtual void setMaximum(qint64 value) = 0;
    virtual void setValue(qint64 value) = 0;
};
