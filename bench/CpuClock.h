#pragma once

#include <QElapsedTimer>

#include <sys/resource.h>
#include <time.h>

// Wall and CPU time side by side. The benchmarks run on machines that other
// work keeps busy, where wall time mostly measures the wait for a core: the
// CPU time (user + system) of the work is the figure that compares. Linux
// only, as the benchmarks are.
class CpuClock
{
public:
    // Counts this thread's own CPU time, or that of the child processes
    // reaped while it runs (a QProcess waited for).
    enum class Of { ThisThread, Children };

    explicit CpuClock(Of of = Of::ThisThread) : m_of(of), m_cpuStart(cpuNow()) { m_wall.start(); }

    double wallMs() const { return m_wall.nsecsElapsed() / 1e6; }
    double cpuMs() const { return cpuNow() - m_cpuStart; }

private:
    double cpuNow() const
    {
        if (m_of == Of::ThisThread) {
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
        }
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
               + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    }

    Of m_of;
    double m_cpuStart;
    QElapsedTimer m_wall;
};
