#include "StopSignals.h"

#include <windows.h>

namespace {

volatile LONG g_exitCode = 0;
HANDLE g_runEnded = CreateEventW(nullptr, TRUE, FALSE, nullptr);

// The system ends the process as soon as the handler of a closing console,
// a log-off or a shut-down returns, and gives it about five seconds.
constexpr DWORD kCleanUpMs = 4500;

// Ctrl+C counts as an interrupt; Ctrl+Break, closing the console and
// shutting down as a termination. For the events that end the process the
// handler waits until the run has stopped and cleaned up, as after SIGTERM.
BOOL WINAPI note(DWORD event)
{
    InterlockedExchange(&g_exitCode, event == CTRL_C_EVENT ? 130 : 143);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(g_runEnded, kCleanUpMs);
    return TRUE;
}

} // namespace

namespace StopSignals {

void watch()
{
    SetConsoleCtrlHandler(note, TRUE);
}

// The console's handler runs on a thread of its own.
void leaveToOtherThreads() {}

int exitCode()
{
    return int(g_exitCode);
}

void runEnded()
{
    SetEvent(g_runEnded);
}

} // namespace StopSignals
