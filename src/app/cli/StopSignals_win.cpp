#include "StopSignals.h"

#include <windows.h>

namespace {

volatile LONG g_exitCode = 0;

// Ctrl+C counts as an interrupt; Ctrl+Break, closing the console and
// shutting down as a termination.
BOOL WINAPI note(DWORD event)
{
    InterlockedExchange(&g_exitCode, event == CTRL_C_EVENT ? 130 : 143);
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

} // namespace StopSignals
