#pragma once

#include <csignal>
#include <iterator>

namespace app {

// While it lives, SIGHUP (a closed terminal), SIGINT and SIGTERM end the run
// as closing its window does: the frame in hand finishes and the closing save
// runs. A second one of the same kind ends the process at once, for a run
// that does not stop. SIGPIPE is ignored meanwhile, so that a log line into a
// pipe whose reader went with the terminal cannot end the run before its save.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the run to end, or 0.
    static int received();
    // "SIGHUP", "SIGINT" or "SIGTERM".
    static const char* name(int signal);

private:
    static constexpr int kCaught[] = {SIGHUP, SIGINT, SIGTERM, SIGPIPE};
    struct sigaction previous_[std::size(kCaught)];
};

} // namespace app
