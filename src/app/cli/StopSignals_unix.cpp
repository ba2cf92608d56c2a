#include "StopSignals.h"

#include <csignal>

#include <pthread.h>

namespace {

volatile std::sig_atomic_t g_caught = 0;

void note(int signal)
{
    g_caught = signal;
}

} // namespace

namespace StopSignals {

void watch()
{
    // No SA_RESTART: a prompt waiting for an answer returns at once.
    struct sigaction action = {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void leaveToOtherThreads()
{
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
}

int exitCode()
{
    return g_caught == 0 ? 0 : 128 + g_caught;
}

} // namespace StopSignals
