/*
 * Swaps the process's stderr descriptor for /dev/null until destruction.
 */
#include "app/QuietLibraries.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace app {

QuietLibraries::QuietLibraries(bool quiet) {
    if (!quiet) return;
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    std::fflush(stderr);
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // Without a saved copy stderr could not be restored, so it stays.
    if (saved_ >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    if (saved_ < 0) return;
    // Text still buffered must drain before stderr is restored.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

} // namespace app
