/*
 * Turns termination signals into a number that the frame code polls, because a signal handler may
 * do little more than set such a flag.
 */
#include "app/StopSignals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace cs::app {

namespace {
volatile std::sig_atomic_t g_stop = 0;

extern "C" void askToStop(int signal) { g_stop = signal; }
}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int stopSignal() { return g_stop; }

}  // namespace cs::app
