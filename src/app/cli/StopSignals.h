#pragma once

// The interrupt and termination requests of the console (SIGINT, SIGTERM):
// once watched, they no longer end the process at once but are noted, so a
// copy can stop after its current chunk, clean up and report.
namespace StopSignals {

// Starts noting the requests.
void watch();
// The calling thread no longer takes the requests: they reach the threads
// started before, so that a read or a prompt there returns at once.
void leaveToOtherThreads();

// The exit code the noted request asks for (130 for an interrupt, 143 for a
// termination), or 0 while none came.
int exitCode();

} // namespace StopSignals
