/*
 * Latches both signals into one flag that nothing here clears.
 */
#include "runner/stop_signals.h"

#include <csignal>

namespace vilmora {

namespace {

volatile std::sig_atomic_t g_stop = 0;

extern "C" void onStopSignal(int)
{
    // A handler may do very little safely; storing to a volatile sig_atomic_t is allowed.
    g_stop = 1;
}

} // namespace

void installStopSignals()
{
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool stopSignalled()
{
    return g_stop != 0;
}

} // namespace vilmora
