/*
 * Turns the signals that end a run into a number the run can poll through received(), and puts the
 * earlier handling back on destruction. The number is shared by the whole process.
 */
#include "app/StopSignals.h"

namespace app {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void onStop(int signal) {
    stopSignal = signal;
}

} // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal from an earlier instance does not count.
    stopSignal = 0;
    for (std::size_t i = 0; i < std::size(kCaught); ++i) {
        struct sigaction action {};
        action.sa_handler = kCaught[i] == SIGPIPE ? SIG_IGN : &onStop;
        // The handler goes after its first signal: the next one ends the process.
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(kCaught[i], &action, &previous_[i]);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(kCaught); ++i)
        sigaction(kCaught[i], &previous_[i], nullptr);
}

int StopSignals::received() {
    return stopSignal;
}

const char* StopSignals::name(int signal) {
    switch (signal) {
    case SIGHUP:
        return "SIGHUP";
    case SIGINT:
        return "SIGINT";
    default:
        return "SIGTERM";
    }
}

} // namespace app
